#pragma once

#include "platform/host/Engine.h"
#include "platform/host/HeadlessWindow.h"
#include "platform/world/Component.h"
#include "platform/world/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace QuillfenGames::Testing {

/// The engine with the shipped data and every component registered, on a stepped clock, with no scene loaded.
/// An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(std::unique_ptr<Window> window = std::make_unique<HeadlessWindow>());

    /// Stops the engine and starts a new one on the same player folder.
    void RestartEngine();

    /// Adds a data file, such as "scenes/Test.yaml", or hides a shipped one of that name.
    void AddData(const std::string& name, std::string_view content);

    /// Makes and wakes an object tree from YAML. Its start steps come with the next frame.
    SceneObject& Spawn(const std::string& yaml, SceneObject* parent = nullptr);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameTime))); }
    /// Fails the test, by throwing, if the condition does not come true in time.
    void RunUntil(const std::function<bool()>& condition, double limitInSeconds = 30);

    /// The first object of that name, active or not, in any scene. "Panel/Title" is a Title beneath a Panel.
    static SceneObject& Named(std::string_view path);

    HeadlessWindow& Headless() { return dynamic_cast<HeadlessWindow&>(*window); }

    double frameTime = 1.0 / 60;
    // These two count from the next RestartEngine.
    SoundOutput soundOutput = SoundOutput::None;
    std::shared_ptr<HttpTransport> network;
    LogCapture log;
    TempFolder playerFolder;
    TempFolder extraData;
    SteppedClock clock;
    std::unique_ptr<Window> window;
    std::optional<Engine> engine;
};

} // namespace QuillfenGames::Testing

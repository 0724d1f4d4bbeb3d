/*
 * Fits a scene to the device it runs on: which objects are active, the target frame rate and the
 * window mode. The components share no state and do not call each other. Each applies its settings
 * in Wake or Start, and none listens for a later change of orientation.
 */
#pragma once

#include "platform/host/Application.h"
#include "platform/host/Screen.h"
#include "platform/time/Time.h"
#include "presentation/screen/LevelRotation.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows objects in one orientation only, as the screen is when it wakes.
class OrientationDependentActivation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_activeInPortraitMode", _activeInPortraitMode);
        fields("_activeInLandscapeMode", _activeInLandscapeMode);
    }

    // One below the level rotation components, so -20001 against -20000: objects are switched
    // before those wake.
    int ExecutionOrder() const override { return LevelRotationBehaviour::Order - 1; }

private:
    void Wake() override {
        for (const Ref<SceneObject>& object : _activeInPortraitMode)
            object->SetActive(!Screen::IsLandscape());
        // Runs second, so an object in both lists ends up active only in landscape.
        for (const Ref<SceneObject>& object : _activeInLandscapeMode)
            object->SetActive(Screen::IsLandscape());
    }

    std::vector<Ref<SceneObject>> _activeInPortraitMode, _activeInLandscapeMode;
};

// Picks one of two flags for its own object; whatever is not mobile counts as standalone.
class SetActiveOnPlatforms final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("activeOnMobile", activeOnMobile);
        fields("activeOnStandalone", activeOnStandalone);
    }

private:
    void Wake() override { Object().SetActive(Application::IsMobile() ? activeOnMobile : activeOnStandalone); }

    bool activeOnMobile = true;
    bool activeOnStandalone = true;
};

class SetTargetFramerate final : public Component {
public:
    void Describe(Fields& fields) override { fields("_targetFramerate", _targetFramerate); }

    // Start applies the rate once; other code can call this to apply it again.
    void SetFramerate() const { Time::SetTargetFrameRate(_targetFramerate); }

private:
    void Start() override { SetFramerate(); }

    int _targetFramerate = 60;
};

/// Despite the name, leaves full-screen mode wherever it is placed.
class DisableFullscreenOnAndroid final : public Component {
    void Start() override { Screen::SetMode(FullScreenMode::Windowed); }
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Runs a real engine for tests, frame by frame on a clock that moves only when a frame is run.
 * RestartEngine builds the engine over devices that the fixture owns, and the other methods act on
 * whichever engine is current. Objects are found by walking the scenes' trees by name.
 */
#include "tests/support/EngineTest.h"

#include "app/Game.h"
#include "platform/world/Lifecycle.h"

namespace QuillfenGames::Testing {
namespace {

// Goes depth first, a parent before its children. For "Panel/Title" it finds a Panel and then
// looks for "Title" at any depth beneath it.
SceneObject* Search(const SceneObject::List& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& object : objects) {
        SceneObject* found = nullptr;
        if (object->Name() == path.substr(0, slash))
            found = slash == std::string_view::npos ? object.get() : Search(object->Children(), path.substr(slash + 1));
        // The whole path is tried further down too, so a Panel without a Title doesn't hide a
        // later one that has it.
        if (!found)
            found = Search(object->Children(), path);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

EngineTest::EngineTest(std::unique_ptr<Window> givenWindow) : window(std::move(givenWindow)) {
    RestartEngine();
}

void EngineTest::RestartEngine() {
    // Without this the old engine would still live while the arguments of emplace, Product() among
    // them, are evaluated.
    engine.reset();
    engine.emplace(Devices{.Clock = clock,
                           .Window = *window,
                           .ContentFolder = ExecutableFolder() / "data",
                           .PlayerFolder = playerFolder.Path(),
                           .Sound = soundOutput,
                           .Network = network.get()},
                   VeltrimPlok::Game::Product());
    Content::AddFolder(extraData.Path());
    VeltrimPlok::Game::Prepare();
}

void EngineTest::AddData(const std::string& name, std::string_view content) {
    extraData.Write(name, content);
    Content::AddFolder(extraData.Path());
}

SceneObject& EngineTest::Spawn(const std::string& yaml, SceneObject* parent) {
    SceneObject& object = Blueprint(Node::Parse(yaml, "test.yaml")).Build(parent, Scenes::Active());
    Lifecycle::Refresh(object);
    return object;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(frameTime);
        engine->Frame();
    }
}

void EngineTest::RunUntil(const std::function<bool()>& condition, double limitInSeconds) {
    // Counts game time, not real time, and runs no frame if the condition already holds. With
    // frames of 0.25 s and a limit of 1 s, it runs five frames before it throws.
    for (double waited = 0; !condition(); waited += frameTime) {
        if (waited > limitInSeconds)
            throw std::runtime_error(fmt::format("What the test waited for did not happen in {} s.", limitInSeconds));
        RunFrames();
    }
}

SceneObject& EngineTest::Named(std::string_view path) {
    for (const auto& scene : Scenes::Loaded()) {
        if (SceneObject* found = Search(scene->Roots(), path))
            return *found;
    }
    if (SceneObject* found = Search(Scenes::Lasting().Roots(), path))
        return *found;
    throw std::runtime_error(fmt::format("There is no object called '{}'.", path));
}

} // namespace QuillfenGames::Testing

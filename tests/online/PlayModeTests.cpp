#include "online/api/PlayModeController.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using PlayModes = Testing::EngineTest;

struct Listener final : Component {
    void OnEnter() { Log::Info("{}", Object().Name()); }
};

TEST_F(PlayModes, CallbacksRunByPriorityThenNameAndEndWithTheirTarget) {
    Spawn("components: [PlayModeController]");
    auto& modes = *PlayModeController::Instance();
    const auto listen = [&](const char* name, int priority) {
        auto& listener = SceneObject::Create(name).Add<Listener>();
        modes.RegisterOnEnterOfflineMode(&listener, &Listener::OnEnter, priority);
        return &listener;
    };
    listen("A", 2);
    listen("C", 1)->Object().Destroy();
    modes.RemoveOnEnterOfflineMode({listen("D", 0), &Listener::OnEnter});
    const Ref<PlayModeController> second = Spawn("components: [PlayModeController]").Find<PlayModeController>();
    RunFrames();
    listen("C", 1);
    listen("B", 1);
    EXPECT_ANY_THROW(listen("B", 1));
    EXPECT_FALSE(second);

    log.TakeInformation();
    modes.EnterOfflineMode();
    EXPECT_EQ(modes.ActivePlayMode(), PlayModeController::PlayMode::Offline);
    EXPECT_THAT(log.TakeInformation(), testing::ElementsAre("B", "C", "A"));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

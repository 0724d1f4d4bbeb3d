/*
 * Checks how the play mode controller keeps its callbacks and what happens when a second
 * controller or connection is spawned. Listeners log their object's name, so the log shows which
 * callbacks ran and in what order. Frames have to run between spawning or destroying something and
 * checking that it is gone.
 */
#include "online/api/PlayFabManager.h"
#include "online/api/PlayModeController.h"
#include "tests/support/GameTest.h"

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
    // This C is destroyed while still registered. It must neither run later nor block the new C
    // that registers under the same name and priority after the frames below.
    listen("C", 1)->Object().Destroy();
    // Removal goes by target and method; the priority is not needed.
    modes.RemoveOnEnterOfflineMode({listen("D", 0), &Listener::OnEnter});
    const Ref<PlayModeController> second = Spawn("components: [PlayModeController]").Find<PlayModeController>();
    RunFrames();
    listen("C", 1);
    listen("B", 1);
    // A new object, but the same name and priority as the B before it, which is enough to be
    // refused.
    EXPECT_ANY_THROW(listen("B", 1));
    EXPECT_FALSE(second);

    // Empties the log, so that what follows holds the callbacks' lines alone.
    log.TakeInformation();
    modes.EnterOfflineMode();
    EXPECT_EQ(modes.ActivePlayMode(), PlayModeController::PlayMode::Offline);
    // Priority 1 runs before 2, though A registered first; within priority 1, B runs before C,
    // though C registered first.
    EXPECT_THAT(log.TakeInformation(), testing::ElementsAre("B", "C", "A"));
}

using SecondCopies = Testing::GameTest<>;

TEST_F(SecondCopies, OfTheModeAndTheConnectionRemoveThemselvesAndNothingElse) {
    const Ref<PlayModeController> modes = PlayModeController::Instance();
    const Ref<PlayFabManager> backend = PlayFabManager::Instance();
    const Ref<SceneObject> copies = &Spawn("components: [PlayModeController, PlayFabManager]");
    RunFrames(3);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    // Only the two surplus components go; the object that carried them stays.
    EXPECT_TRUE(copies);
    EXPECT_FALSE(copies->Find<PlayModeController>());
    EXPECT_FALSE(copies->Find<PlayFabManager>());
    EXPECT_EQ(PlayModeController::Instance(), modes);
    EXPECT_EQ(PlayFabManager::Instance(), backend);

    // Nothing of the copies is left in the lists: entering a mode runs each callback once, without a duplicate.
    modes->EnterOnlineMode();
    // Going online fails here, so the mode falls back to offline and a single dialog gives the
    // reason.
    RunFrames(3);
    EXPECT_THAT(pilot->DismissDialogs(), testing::ElementsAre("Online play is not available right now. You can keep "
                                                              "playing offline, with the leaderboards of this device. "
                                                              "(plokerror #102)"));
    // Each also accepts an empty log, so such errors are allowed but not required.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::ContainsRegex("[Cc]ustom server")));
    EXPECT_EQ(modes->ActivePlayMode(), PlayModeController::PlayMode::Offline);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

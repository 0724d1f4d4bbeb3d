/*
 * Checks the service registry on its own and then the game-time service that a level brings with
 * it. The registry holds one object per interface and reports misuse in the log, while Get throws
 * for a missing service. The GameTime fixture builds a level that registers its own controller and
 * collects the controller's events as text, so that tests can compare their order.
 */
#include "core/api/IGameTimeController.h"
#include "core/api/ServiceLocator.h"
#include "core/time/SetPause.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using testing::ElementsAre;

class IGreeter : public GameService<IGreeter> {};
class Greeter : public Tracked, public IGreeter {};
// Derives from the common base alone, so there is no interface of its own to register it under.
class Nameless : public Tracked, public IGameService_SceneBound {};

/// Needs the game-time service from its first step to its last.
class TimeUser : public Component {
    void Wake() override { Service<IGameTimeController>(); }
    void OnDestroyed() override { Service<IGameTimeController>(); }
};

class Services : public Testing::EngineTest {
protected:
    ServiceLocator& registry = ServiceLocator::Current();
};

TEST_F(Services, TheFirstRegistrationStaysUntilItIsReplacedOrRemoved) {
    Greeter first, second;
    registry.Register(first);
    registry.Register(second);
    EXPECT_EQ(&registry.Get<IGreeter>(), &first);
    registry.Replace(second);
    EXPECT_EQ(&registry.Get<IGreeter>(), &second);
    // Removal goes by interface, not by object: passing first takes away the entry that holds
    // second. The call after it finds nothing and logs the second error.
    registry.Unregister(first);
    EXPECT_FALSE(registry.IsRegistered<IGreeter>());
    registry.Unregister(first);

    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Attempted to register service of type IGreeter which is already registered with the "
                            "ServiceLocator.",
                            "Attempted to unregister service of type IGreeter which is not registered with the "
                            "ServiceLocator."));
    EXPECT_THAT([&] { registry.Get<IGreeter>(); },
                testing::ThrowsMessage<std::logic_error>("IGreeter not registered with ServiceLocator"));
}

TEST_F(Services, AnObjectWithoutAnInterfaceOfItsOwnIsRefused) {
    Nameless nameless;
    registry.Register<IGameService_SceneBound>(nameless);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Service of type IGameService_SceneBound is no valid service. Did not "
                                              "register it in the ServiceLocator"));
}

class GameTime : public Services {
protected:
    GameTime() {
        TypeRegistry::Add<TimeUser>();
        // TimeUser sits on the root, above the child that registers the services. The level
        // therefore comes up properly only if registration precedes the root's Wake, and goes down
        // properly only if removal follows its OnDestroyed.
        level = &Spawn(R"(
components: [TimeUser, SetPause]
children:
  - components: [ManageSceneBoundServices, RegisterSceneBoundServices, UnregisterSceneBoundServices]
    children:
      - {active: false, components: [GameTimeController_Default]}
      - {components: [GameTimeController_Default]}
)");
        time = &Service<IGameTimeController>();
        // The listeners are tied to the level object, which the last test destroys.
        time->onGamePaused.Add(level.Get(), [&] { events.emplace_back("paused"); });
        time->onGameResumed.Add(level.Get(), [&] { events.emplace_back("resumed"); });
        time->onTimeScaleChanged.Add(level.Get(), [&](TimeScaleChangedEventArgs change) {
            events.push_back(fmt::format("{} to {}", change.PreviousValue, change.NewValue));
        });
    }

    Ref<SceneObject> level;
    Ref<IGameTimeController> time;
    std::vector<std::string> events;
};

// The first resume has no pause to match and must not push the count below zero. Then the count
// goes 1, 2, 1 and 0, whoever calls; events come only on the first pause and the last resume.
TEST_F(GameTime, PausesAreCounted) {
    time->ResumeGame();
    time->PauseGame();
    level->Get<SetPause>().PauseGame();
    time->ResumeGame();
    EXPECT_TRUE(time->GameIsPaused());
    level->Get<SetPause>().ResumeGame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(events, ElementsAre("paused", "resumed"));
}

TEST_F(GameTime, AScaleSetDuringAPauseWaitsForTheResume) {
    time->SetTimeScale(0.5f);
    time->PauseGame();
    time->SetTimeScale(2);
    EXPECT_EQ(Time::Scale(), 0);
    time->ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);
    // The change to 2 is announced after "resumed", not when it was asked for, and it counts from
    // 1 rather than from the earlier 0.5.
    EXPECT_THAT(events, ElementsAre("1 to 0.5", "paused", "resumed", "1 to 2"));
}

TEST_F(GameTime, ALevelLeftDuringAPauseTakesItsServicesAlongAndUnfreezesTime) {
    time->PauseGame();
    level->Destroy();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);

    // The new object has a SetPause but the level's controller has gone, so the request ends in a
    // warning.
    Spawn("components: [SetPause]").Get<SetPause>().PauseGame();
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Can't pause game because no GameTimeController service could be found."));
}

} // namespace
} // namespace QuillfenGames::VeltrimPlok

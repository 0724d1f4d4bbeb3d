/*
 * Plays shipped levels and compares the outcome, time, grades, colours and power-ups with what
 * each test expects. A typical test enters a level through the pilot, plays a list of frame
 * numbers at which to tap, and then reads the game's services. Routines that watch a run frame by
 * frame are started after Enter, when the character exists, and before Play, which drives the
 * frames. Ghosts stores a run, relaunches the game and compares the replay with the path recorded
 * first.
 */
#include "gameplay/api/IColorController.h"
#include "gameplay/health/HasHealth.h"
#include "gameplay/powerups/PowerUp.h"
#include "platform/physics/Collider.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IGradingController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "runs/api/RunCounters.h"
#include "runs/recording/RecordRun.h"
#include "tests/support/LevelTest.h"

#include <algorithm>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
class Levels : public LevelTest<> {
protected:
    /// Calls `look` at the end of every frame while the level's character lives.
    static Routine _EachFrame(std::function<void()> look) {
        // The routine keeps the character it finds at its start, so it does not follow the one of
        // a restarted level. The second check is needed because the character can go while the
        // routine waits for the end of the frame.
        for (const Ref<SceneObject> player = Player(); player; co_await NextFrame()) {
            co_await EndOfFrame();
            if (player)
                look();
        }
    }
};

TEST_F(Levels, EveryShippedSceneCanBeBuilt) {
    const std::vector<std::string> names = Content::Names("scenes", ".yaml");
    // An empty listing would let the loop below pass without building anything, so at least ten
    // scenes are required.
    ASSERT_GT(names.size(), 9);
    for (const std::string& name : names) {
        Scene scene(name);
        EXPECT_NO_THROW(Blueprint(Content::Yaml("scenes", name)).Build(nullptr, scene)) << name;
    }
}

// The expected time counts from the first tap: the goal comes at frame 208 + 35 = 243, and 243 -
// 94 = 149 frames at 60 a second make 2.483 s, cut to milliseconds.
TEST_F(Levels, FourTapsReachTheFirstGoal) {
    pilot->Enter(1);
    // Each tap comes when the free end points straight up: after 1 1/4 turns, then after every half turn.
    const RunOutcome outcome = pilot->Play({94, 132, 170, 208});
    ASSERT_TRUE(outcome.ReachedGoal);
    EXPECT_EQ(outcome.Steps, 4);
    // From the last pivot, at [0.29, 7.99], the end comes within reach of the goal after 163 degrees, or 35 frames.
    EXPECT_EQ(outcome.Time.TotalSeconds(), 2.483);

    RunFrames(3);
    EXPECT_EQ(Service<IGradingController>().StepsGrade(), "S+");
    EXPECT_NE(Service<IGradingController>().TimeGrade(), "S+");
}

TEST_F(Levels, TheFirstLevelOfEachSetGivesItsReferenceRunTheBestGrade) {
    for (int id = 1; id <= 49; id += 6) {
        SCOPED_TRACE(Level(id).Name);
        pilot->Enter(id);
        const RunOutcome outcome = pilot->Play(ReferenceTaps(id, HighscoreCategory::Time100));
        ASSERT_TRUE(outcome.ReachedGoal);
        EXPECT_EQ(outcome.Time.TotalSeconds(), Level(id).DeveloperStats().DevTimeWithPoints);
        RunFrames(3);
        EXPECT_EQ(Service<IGradingController>().TimeWithBonusGrade(), "S+");
    }
}

TEST_F(Levels, ADeathIsCountedOnceAndTheLevelStartsAgain) {
    constexpr int LevelId = 2;
    pilot->Enter(LevelId);
    Taps late = ReferenceTaps(LevelId);
    late.erase(late.begin() + 1); // so every later tap comes out of step, and the run ends against the scenery
    const Ref<SceneObject> first = Player();
    const RunOutcome death = pilot->Play(late);
    ASSERT_TRUE(death.Died);
    const int diedIn = pilot->Frame();
    // Taps planned for the frame of the death or later do not count as steps. The next check makes
    // sure that some were left over, so the run did end early.
    EXPECT_EQ(death.Steps, std::ranges::count_if(late, [&](int frame) { return frame < diedIn; }));
    EXPECT_LT(death.Steps, std::ssize(late));

    pilot->AwaitLevel();
    EXPECT_FALSE(first);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Service<IProgressController>().GetProgress().TotalDeaths(), 1);
    EXPECT_EQ(Service<ILevelStepCountController>().StepCount(), 0);
    EXPECT_EQ(Service<ILevelTimeController>().Timer().Ticks, 0);

    const RunOutcome retry = pilot->Play(ReferenceTaps(LevelId));
    ASSERT_TRUE(retry.ReachedGoal);
    EXPECT_EQ(retry.Steps, static_cast<int>(ReferenceTaps(LevelId).size()));
    EXPECT_EQ(Service<IProgressController>().GetProgress().TotalDeaths(), 1);
}

TEST_F(Levels, AnObstacleOfTheCurrentColourLetsTheCharacterThrough) {
    // An ember wall spans the whole level below the goal, and an eye before it turns the level ember.
    constexpr int LevelId = 37;
    pilot->Enter(LevelId);
    std::set<std::string> coloursInTheWall;
    Routines::Start(_EachFrame([&] {
        // Samples are taken while the character is at a height between 19.8 and 22.2. The set
        // keeps each colour once, so the final check fails if another colour was current there,
        // and also if no frame fell in the band.
        if (std::abs(Player()->Position().y - 21) < 1.2f)
            coloursInTheWall.insert(Service<IColorController>().CurrentColor()->ColorName());
    }));
    ASSERT_TRUE(pilot->Play(ReferenceTaps(LevelId)).ReachedGoal);
    EXPECT_THAT(coloursInTheWall, testing::ElementsAre("Ember"));
}

TEST_F(Levels, EachPowerUpDoesItsPartOnTheWayToTheGoal) {
    struct Case {
        int LevelId;
        const char* Effect;
        std::function<bool()> Shows;
    };
    const Case cases[] = {
        {25, "Faster", [] { return Movement().RotationSpeed() > 7; }},
        {31, "Slower", [] { return Movement().RotationSpeed() < 7; }},
        {43, "Shapeshift", [] { return !Named("Player/Body").IsActive(); }},
        {49, "Phasing", [] { return Player()->Get<HasHealth>().IsPhasing(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Effect);
        pilot->Enter(each.LevelId);
        std::set<std::string> collected;
        PowerUp::onNewPowerupCollected.Add(Player().Get(), [&](auto pickup) { collected.insert(pickup.Effect->ID()); });
        int framesShown = 0;
        // A frame in which the probe holds adds 1, so the effect must show for more than 60
        // frames, not just flicker.
        Routines::Start(_EachFrame([&] { framesShown += each.Shows(); }));
        const RunOutcome run = pilot->Play(ReferenceTaps(each.LevelId, HighscoreCategory::Time100));
        ASSERT_TRUE(run.ReachedGoal);
        EXPECT_EQ(run.Time.TotalSeconds(), Level(each.LevelId).DeveloperStats().DevTimeWithPoints);
        EXPECT_THAT(collected, testing::ElementsAre(each.Effect));
        EXPECT_GT(framesShown, 60);
    }
}

class Ghosts : public Levels, public testing::WithParamInterface<int> {
protected:
    static double Timer() { return Service<ILevelTimeController>().Timer().TotalSeconds(); }
    static Vec2 InLevel(Vec2 point) { return Named("LevelRoot").LocalToWorld().Inverse().Point(point); }

    struct Path {
        std::map<double, Vec2> Positions;
        std::vector<Vec2> Pivots;
    };

    static Routine _Watch(Ref<PlokerMovement> movement, Path* path) {
        movement->onPivotChanged.Add(
            movement.Get(), [=](auto change) { path->Pivots.push_back(InLevel(change.NewPivot->Position())); });
        // Positions are kept from the first pivot change on, keyed by the level clock, until the
        // object is destroyed or switched off. The routine writes through a plain pointer, so the
        // path must outlive it.
        for (; movement && movement->Object().IsActive(); co_await NextFrame()) {
            co_await EndOfFrame();
            if (movement && !path->Pivots.empty())
                path->Positions[Timer()] = movement->Object().LocalPosition();
        }
    }
};

TEST_P(Ghosts, FollowAStoredRunWithItsPowerUpsInTheOtherOrientation) {
    constexpr int LevelId = 25;
    Path original, replayed;
    pilot->Enter(LevelId);
    Routines::Start(_Watch(&Movement(), &original));
    const RunOutcome run = pilot->Play(ReferenceTaps(LevelId));
    ASSERT_TRUE(run.ReachedGoal);
    const auto row = std::make_shared<HighscoreEntry>("row", LevelId, "Player", run.Time, run.BonusPoints, run.Steps,
                                                      DateTime(), Scenes::FindFirst<RecordRun>()->Recording());
    Service<IHighscoreController>().SubmitHighscore(row, {});
    Service<IHighscoreRunRecordingController>().SubmitHighscore(*row, {});

    Headless().Resize({1280, 720});
    // The run and its recording are submitted before the relaunch, so the ghost below has to come
    // from storage and not from the first session's memory.
    Relaunch();
    frameTime = 1.0 / GetParam();
    pilot->Enter(LevelId);
    RunSeconds(0.5);
    // The player's character is tapped just once below; without its collider it cannot run into
    // something and end the level before the ghost arrives.
    Player()->Get<Collider>().SetEnabled(false);
    const RoutineHandle replay = Routines::Start(_Watch(&Named("Ghost").Get<PlokerMovement>(), &replayed));
    VirtualPlayer::Press(Key::Space);
    RunUntil([&] { return replay.IsDone(); });

    EXPECT_NEAR(Timer(), run.Time.TotalSeconds(), 3 * frameTime);
    ASSERT_EQ(replayed.Pivots.size(), original.Pivots.size());
    for (size_t i = 0; i < original.Pivots.size(); ++i)
        EXPECT_LT(glm::distance(replayed.Pivots[i], original.Pivots[i]), 0.001f) << "step " << i;
    // It may trail by a frame of each run, and the character's middle moves at 8.6 units a second at the most.
    for (const auto& [time, position] : replayed.Positions) {
        // Picks the last original sample at or before this moment: with samples at 0.100 and
        // 0.117, a replay at 0.110 is held against 0.100. At 30 frames a second the allowed
        // distance is 8.6 * (1/30 + 1/60) = 0.43 units, at 144 about 0.20.
        const Vec2 expected = std::prev(original.Positions.upper_bound(time))->second;
        EXPECT_LT(glm::distance(position, expected), 8.6 * (frameTime + 1.0 / 60)) << time << " s";
    }
    EXPECT_TRUE(Named("GhostAtGoal").IsActive());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Ghosts, testing::Values(30, 60, 144), testing::PrintToStringParamName());

} // namespace

} // namespace QuillfenGames::VeltrimPlok

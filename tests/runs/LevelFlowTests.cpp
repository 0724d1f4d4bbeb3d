#include "gameplay/health/HasHealth.h"
#include "gameplay/input/InputState_PlayRecordedRun.h"
#include "playerdata/api/IPreferencesController.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "tests/support/GameTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using LevelFlow = Testing::GameTest<>;

TEST_F(LevelFlow, ADeathBeforeTheFirstTapRestartsTheLevelEvenInAPause) {
    pilot->Enter(1);
    pilot->AwaitFrame(60);
    Scenes::FindWithTag("Player")->Get<HasHealth>().Kill();
    Time::SetScale(0);
    pilot->AwaitLevel();
    EXPECT_EQ(Service<IProgressController>().GetProgress().TotalDeaths(), 1);
    EXPECT_TRUE(pilot->Play(ReferenceTaps(1)).ReachedGoal);
}

TEST_F(LevelFlow, ALevelCanBePlayedWhenItsGhostCannot) {
    const auto poseless = std::make_shared<RunRecording>();
    poseless->AddAction(0, RunRecordingAction::PivotSwitch, nullptr, "");
    const auto row =
        std::make_shared<HighscoreEntry>("run", 1, "a", TimeSpan::FromSeconds(1), 0, 1, DateTime::Now(), poseless);
    Service<IHighscoreController>().SubmitHighscore(row, {});
    Service<IHighscoreRunRecordingController>().SubmitHighscore(*row, {});

    for (const GhostMode mode : {GhostMode::Fastest, GhostMode{7}}) {
        Relaunch();
        Service<IPreferencesController>().SetGhostMode(mode);
        pilot->Enter(1);
        EXPECT_TRUE(pilot->Play(ReferenceTaps(1)).ReachedGoal);
        EXPECT_FALSE(Scenes::FindFirst<InputState_PlayRecordedRun>());
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ghost mode 7")));
}

TEST_F(LevelFlow, TheEndScreenIsLoadedAheadWhileTheLevelsEndStands) {
    pilot->Enter(1);
    ASSERT_TRUE(pilot->Play(ReferenceTaps(1)).ReachedGoal);
    RunUntil([] { return Scenes::IsWarm("LevelEnd"); });
    EXPECT_EQ(Scenes::Find("LevelEnd"), nullptr) << "warm before it comes";
    RunUntil([] { return Scenes::Find("LevelEnd") != nullptr; });
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

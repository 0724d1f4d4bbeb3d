#include "runs/api/IGradingController.h"
#include "runs/api/TimeSpanExtensions.h"
#include "runs/counters/LevelScoreController.h"
#include "tests/support/ServicesTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Counters = Testing::ServicesTest;
using Grading = Testing::ServicesTest;

TEST_F(Counters, TimerCountsGameTimeFromItsStartHoweverLongTheGameHasRun) {
    auto& timer = Service<ILevelTimeController>();
    RunSeconds(3);
    timer.StopTimer();
    EXPECT_EQ(timer.Timer().Ticks, 0);

    timer.StartTimer();
    RunFrames(61);
    Time::SetScale(0);
    RunFrames(30);
    timer.ResetTimer();
    timer.StopTimer();
    Time::SetScale(1);
    RunFrames(30);
    EXPECT_EQ(timer.Timer().TotalMilliseconds(), 1017);

    auto& score = *Scenes::FindFirst<LevelScoreController>();
    for (int i = 0; i < 3; ++i)
        score.AddCollectibleBonus(5);
    EXPECT_EQ(score.CollectedBonusPoints(), 3);
    EXPECT_EQ(score.TotalScore(), 15 + 10);
}

TEST(RunTimeTexts, AreCutOffAndHaveNoMinutesAndKeepTheirSign) {
    using namespace TimeSpanExtensions;
    const std::tuple<TimeSpan, const char*, const char*> cases[] = {
        {TimeSpan::FromSeconds(83.496), "83.4", "83.496"},
        {TimeSpan::FromSeconds(-1.25), "-1.2", "-1.250"},
        {TimeSpan::FromSeconds(-0.005), "0.0", "-0.005"},
        {TimeSpan::FromSeconds(-0.25), "-0.2", "-0.250"},
        {TimeSpan{.Ticks = -4'000}, "0.0", "0.000"},
        {TimeSpan::FromSeconds(0), "0.0", "0.000"},
        {TimeSpan::FromSeconds(-2147483.648), "-2147483.6", "-2147483.648"}};
    for (const auto& [time, tenths, milliseconds] : cases) {
        EXPECT_EQ(ToFormattedString_TenthSecond(time), tenths) << time.Ticks;
        EXPECT_EQ(ToFormattedString_Millisecond(time), milliseconds) << time.Ticks;
    }
}

TEST_F(Grading, BandsLieEvenlyBetweenTheReferenceAndTheMinimum) {
    auto& grading = Service<IGradingController>();
    const DevStats stats{.DevTime = 12, .DevSteps = 6};
    const std::pair<double, const char*> cases[] = {{1, "S+"},  {12, "S+"}, {12.001, "S"},  {12.999, "S"},
                                                    {13, "S-"}, {18, "B"},  {23.999, "D+"}, {24, "D"}};
    for (const auto& [seconds, grade] : cases)
        EXPECT_EQ(grading.GetTimeGrade(TimeSpan::FromSeconds(seconds), stats), grade) << seconds;
    EXPECT_EQ(grading.GetStepsGrade(7, stats), "S-");
    EXPECT_EQ(grading.GradeOf(HighscoreCategory::Steps), "S-");

    EXPECT_EQ(grading.GetStepsWithBonusGrade(7, stats), "D");
    EXPECT_EQ(grading.StepsWithBonusGrade(), "");
    EXPECT_EQ(grading.GetBestGrade({"C", "X", "A-", ""}), "A-");
    EXPECT_EQ(grading.GetBestGrade({"X"}), "D");
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Writes a run's points, time, steps and grade into labels, and shows how time and steps differ
 * from a previous run by a sign and a colour. Display fills in the run's own values and
 * RefreshImprovementLabels the differences. RefreshGrade writes to the same label as the grade
 * from Display, so the later call decides what is seen.
 */
#include "ui/results/RunDataUI.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/IGradingController.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/TimeSpanExtensions.h"

namespace QuillfenGames::VeltrimPlok {

using TimeSpanExtensions::ToFormattedString_Millisecond;

void RunDataUI::Describe(Fields& fields) {
    fields("gradeText", gradeText);
    fields("pointsText", pointsText);
    fields("timeText", timeText);
    fields("stepsText", stepsText);
    fields("timeDifferenceText", timeDifferenceText);
    fields("stepsDifferenceText", stepsDifferenceText);
    fields("improvementColor", improvementColor);
    fields("regressionColor", regressionColor);
}

void RunDataUI::Display(const RunData& run) {
    auto& levels = Service<ILevelManager>();
    const int bonusTotal = levels.GetLevelBonusPoints(levels.LastActiveLevelId());
    pointsText->SetText(fmt::format("{}/{}", run.CollectedBonusPoints(), bonusTotal));
    timeText->SetText(ToFormattedString_Millisecond(run.Time()));
    stepsText->SetText(std::to_string(run.StepsTaken()));
    gradeText->SetText(run.Grade());
}

void RunDataUI::RefreshImprovementLabels(const RunData& run, const std::optional<RunResultPersistentData>& previous) {
    timeDifferenceText->Object().SetActive(previous.has_value());
    stepsDifferenceText->Object().SetActive(previous.has_value());
    if (!previous)
        return;
    const TimeSpan time = run.Time() - previous->Time();
    // Widened to 64 bits before subtracting, so that a narrower step count can't overflow.
    const int64_t steps = int64_t{run.StepsTaken()} - previous->StepsTaken();
    // The sign travels separately as isLess, so the amount is made absolute. A run of 58 seconds
    // against 60 gives -2 seconds, shown as a minus before the formatted 2 seconds in
    // improvementColor.
    ShowDifference(*timeDifferenceText, time.Ticks < 0, ToFormattedString_Millisecond(std::max(time, -time)));
    ShowDifference(*stepsDifferenceText, steps < 0, std::to_string(std::abs(steps)));
}

void RunDataUI::RefreshGrade(HighscoreCategory category) {
    // A category for which EnumName gives no name leaves the present grade in place.
    if (!EnumName(category).empty())
        gradeText->SetText(Service<IGradingController>().GradeOf(category));
}

void RunDataUI::ShowDifference(Label& label, bool isLess, const std::string& amount) const {
    label.SetText((isLess ? "-" : "+") + amount);
    label.SetColor(isLess ? improvementColor : regressionColor);
}

} // namespace QuillfenGames::VeltrimPlok

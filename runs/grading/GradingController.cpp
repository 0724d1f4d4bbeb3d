/*
 * Turns a run's time or steps into a grade by comparing it with the level's reference values. Each
 * public grading method forms a ratio for its own reference and hands it to Grade, together with
 * the member in which that result is kept. GetBestGrade stands apart and only compares grades it
 * is given.
 */
#include "runs/grading/GradingController.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr std::string_view Best = Grades::Order.front(), Worst = Grades::Order.back();

std::optional<double> Ratio(TimeSpan time, double referenceSeconds) {
    return referenceSeconds > 0 ? std::optional(time.TotalSeconds() / referenceSeconds) : std::nullopt;
}

/// Divided as floats, so that 7 steps against 6 stay just inside the second band.
std::optional<double> Ratio(float steps, int referenceSteps) {
    return referenceSteps > 0 ? std::optional<double>(steps / static_cast<float>(referenceSteps)) : std::nullopt;
}

} // namespace

std::string GradingController::GetTimeGrade(TimeSpan playerTime, const DevStats& devStats) {
    return Grade(Ratio(playerTime, devStats.DevTime), devStats, _timeGrade);
}

std::string GradingController::GetStepsGrade(float playerSteps, const DevStats& devStats) {
    return Grade(Ratio(playerSteps, devStats.DevSteps), devStats, _stepsGrade);
}

std::string GradingController::GetTimeWithBonusGrade(TimeSpan playerTimeWithBonus, const DevStats& devStats) {
    return Grade(Ratio(playerTimeWithBonus, devStats.DevTimeWithPoints), devStats, _timeWithBonusGrade);
}

std::string GradingController::GetStepsWithBonusGrade(float playerStepsWithBonus, const DevStats& devStats) {
    return Grade(Ratio(playerStepsWithBonus, devStats.DevStepsWithPoints), devStats, _stepsWithBonusGrade);
}

std::string GradingController::GetBestGrade(const std::vector<std::string>& subGrades) const {
    // Starting from the worst grade makes an empty list give that grade. A lower index in the
    // order is a better grade.
    std::string_view best = Worst;
    for (const std::string& grade : subGrades) {
        if (Grades::IndexOf(grade) < Grades::IndexOf(best))
            best = grade;
    }
    return std::string(best);
}

std::string GradingController::Grade(std::optional<double> ratio, const DevStats& devStats, std::string& kept) const {
    // Without a reference the worst grade is returned, but the kept grade stays as it was.
    if (!ratio)
        return std::string(Worst);
    const double percent = *ratio * 100;
    const double minimum = devStats.MinimumGradePercentage;
    if (percent <= 100)
        return kept = Best;
    if (percent >= minimum || _inBetweenRanks.empty())
        return kept = Worst;

    // With a minimum of 200 and four ranks each band is 25 wide, so 130 percent gives 30 / 25 =
    // 1.2 and the second rank.
    const double bandWidth = (minimum - 100) / static_cast<double>(_inBetweenRanks.size());
    // Narrowed to float first, so that 13 s against 12 s lands in the second band.
    const auto band = static_cast<size_t>(static_cast<float>((percent - 100) / bandWidth));
    // Narrowing to float can round a value just under the minimum up to the number of ranks, hence
    // the cap.
    return kept = _inBetweenRanks[std::min(band, _inBetweenRanks.size() - 1)];
}

} // namespace QuillfenGames::VeltrimPlok

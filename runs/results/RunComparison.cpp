/*
 * Compares a new run with the earlier bests and picks the category that suits it. The constructor
 * does the work: it fetches the four previous bests, keeps the categories in which the run beats
 * them, and chooses the one with the lowest grade index, or the last stored category if there is
 * no record. The choice is then fitted to the level.
 */
#include "runs/api/RunComparison.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/HighscoreUtilities.h"
#include "runs/api/IGradingController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/RunUtilities.h"

namespace QuillfenGames::VeltrimPlok {

RunComparison::RunComparison(VeltrimPlok::RunData runData) : _runData(std::move(runData)) {
    auto& highscores = Service<IHighscoreController>();
    const int levelId = _runData.LevelId();
    m_previousFastestRun = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Time);
    m_previousFastest100Run = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Time100);
    m_previousLeastStepRun = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Steps);
    m_previousLeastStep100Run = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Steps100);

    std::vector<HighscoreCategory> records = GetHighscorePriorityList();
    // IsNewHighscoreForCategory looks at the four members set above, so they must be filled first.
    std::erase_if(records, [this](HighscoreCategory category) { return !IsNewHighscoreForCategory(category); });
    isNewHighscore = !records.empty();
    if (isNewHighscore)
        bestMatchingCategory =
            std::ranges::min(records, [](auto a, auto b) { return CompareGradeOfCategory(a, b) < 0; });
    else
        FallbackToStoredCategory();
    // Comes last, so that the stored category is adjusted too: on a level without bonus points,
    // Steps becomes Steps100.
    bestMatchingCategory = HighscoreUtilities::ValidateHighscoreCategory(levelId, bestMatchingCategory);
}

std::optional<RunResultPersistentData> RunComparison::GetPreviousBestRun(HighscoreCategory category) const {
    switch (category) {
    case HighscoreCategory::Time: return m_previousFastestRun;
    case HighscoreCategory::Time100: return m_previousFastest100Run;
    case HighscoreCategory::Steps: return m_previousLeastStepRun;
    case HighscoreCategory::Steps100: return m_previousLeastStep100Run;
    }
    return std::nullopt;
}

bool RunComparison::IsNewHighscoreForCategory(HighscoreCategory category) const {
    return RunUtilities::Beats(_runData, GetPreviousBestRun(category), category);
}

std::vector<HighscoreCategory> RunComparison::GetHighscorePriorityList() {
    // The order decides between categories of equal grade.
    return {HighscoreCategory::Time100, HighscoreCategory::Steps100, HighscoreCategory::Time, HighscoreCategory::Steps};
}

std::string RunComparison::GetGradeForCategory(HighscoreCategory category) {
    return Service<IGradingController>().GradeOf(category);
}

int RunComparison::GetGradeIndex(std::string_view grade) {
    return Grades::IndexOf(grade);
}

std::strong_ordering RunComparison::CompareGradeOfCategory(HighscoreCategory a, HighscoreCategory b) {
    const std::vector<HighscoreCategory> priorities = GetHighscorePriorityList();
    const auto rank = [&](HighscoreCategory category) {
        // The grade index counts first and the place in the list second: with equal grades,
        // Time100 at place 0 beats Time at place 2. Both iterators point into the one vector
        // above, as comparing them requires.
        return std::pair(GetGradeIndex(GetGradeForCategory(category)), std::ranges::find(priorities, category));
    };
    return rank(a) <=> rank(b);
}

void RunComparison::FallbackToStoredCategory() {
    bestMatchingCategory = LastHighscoreCategory();
}

} // namespace QuillfenGames::VeltrimPlok

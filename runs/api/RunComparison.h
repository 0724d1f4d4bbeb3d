#pragma once

#include "runs/api/HighscoreCategory.h"
#include "runs/api/RunData.h"
#include "runs/api/RunResultPersistentData.h"

namespace QuillfenGames::VeltrimPlok {

/// A finished run beside the player's previous bests. Make it before the run is submitted.
class RunComparison {
public:
    explicit RunComparison(VeltrimPlok::RunData runData);

    const VeltrimPlok::RunData& RunData() const { return _runData; }
    /// In at least one category.
    bool IsNewHighscore() const { return isNewHighscore; }
    /// The leaderboard to show first: that of the best-graded new record, or else the one looked at last.
    HighscoreCategory BestMatchingCategory() const { return bestMatchingCategory; }

    std::optional<RunResultPersistentData> GetPreviousBestRun(HighscoreCategory category) const;
    bool IsNewHighscoreForCategory(HighscoreCategory category) const;

    static std::vector<HighscoreCategory> GetHighscorePriorityList();
    static std::string GetGradeForCategory(HighscoreCategory category);
    static int GetGradeIndex(std::string_view grade);
    /// Less when `a` has the better grade, or an equal one and the higher priority.
    static std::strong_ordering CompareGradeOfCategory(HighscoreCategory a, HighscoreCategory b);

private:
    void FallbackToStoredCategory();

    VeltrimPlok::RunData _runData;
    bool isNewHighscore = false;
    HighscoreCategory bestMatchingCategory = HighscoreCategory::Time100;
    std::optional<RunResultPersistentData> m_previousFastestRun, m_previousFastest100Run;
    std::optional<RunResultPersistentData> m_previousLeastStepRun, m_previousLeastStep100Run;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/world/Component.h"
#include "runs/api/RunComparison.h"

namespace QuillfenGames::VeltrimPlok {

class LeaderboardTabUI;
class LeaderboardUI;
class RunDataUI;

/// The end screen's run beside its leaderboard. It is given the run, then the comparison, and then told to load.
class InfoAreaUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRunData(const RunData& runData);
    void SetRunComparison(const RunComparison& comparison);
    /// Opens on the run's best matching category, with the run's row highlighted.
    void LoadLeaderboard();
    /// Shows the grade and the differences of that category.
    void OnActiveCategoryChanged(HighscoreCategory category);

private:
    Ref<RunDataUI> m_runDataUI;
    Ref<LeaderboardUI> m_leaderboard;
    Ref<LeaderboardTabUI> m_leaderboardTabUI;
    std::optional<RunData> m_runData;
    std::optional<RunComparison> m_comparison;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Keeps the run and its comparison and hands them to the run's display and the leaderboard.
 * SetRunData must come before SetRunComparison, and both before LoadLeaderboard, because each step
 * reads what the earlier ones stored, and value() throws std::bad_optional_access when it is not
 * there.
 */
#include "ui/results/InfoAreaUI.h"

#include "ui/leaderboard/LeaderboardTabUI.h"
#include "ui/results/RunDataUI.h"

namespace QuillfenGames::VeltrimPlok {

void InfoAreaUI::Describe(Fields& fields) {
    fields("m_runDataUI", m_runDataUI);
    fields("m_leaderboard", m_leaderboard);
    fields("m_leaderboardTabUI", m_leaderboardTabUI);
    fields.Operation("OnActiveCategoryChanged", this, &InfoAreaUI::OnActiveCategoryChanged);
}

void InfoAreaUI::SetRunData(const RunData& runData) {
    m_runData = runData;
    m_runDataUI->Display(runData);
}

void InfoAreaUI::SetRunComparison(const RunComparison& comparison) {
    m_comparison = comparison;
    // Fills the difference labels and the grade straight away, without waiting for
    // LoadLeaderboard.
    OnActiveCategoryChanged(comparison.BestMatchingCategory());
}

void InfoAreaUI::LoadLeaderboard() {
    const RunData& run = m_runData.value();
    m_leaderboard->Initialize(run.LevelId(), run.RunId());
    m_leaderboardTabUI->SetActiveCategory(m_comparison.value().BestMatchingCategory());
}

void InfoAreaUI::OnActiveCategoryChanged(HighscoreCategory category) {
    m_runDataUI->RefreshImprovementLabels(m_runData.value(), m_comparison.value().GetPreviousBestRun(category));
    m_runDataUI->RefreshGrade(category);
}

} // namespace QuillfenGames::VeltrimPlok

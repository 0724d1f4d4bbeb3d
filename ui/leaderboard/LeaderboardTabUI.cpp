/*
 * Turns presses on two tabs and a toggle into one of four highscore categories and has the
 * leaderboard load it. SetActiveCategory first brings the controls in line, while a press goes
 * straight to SetActiveCategoryIntern, which announces, loads and remembers the category. The
 * leaderboard holds the current category.
 */
#include "ui/leaderboard/LeaderboardTabUI.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr std::array TabSwitchOrder{HighscoreCategory::Time, HighscoreCategory::Steps, HighscoreCategory::Time100,
                                    HighscoreCategory::Steps100};

} // namespace

void LeaderboardTabUI::Describe(Fields& fields) {
    Tabs::Describe(fields);
    fields("m_oneHundredToggle", m_oneHundredToggle);
    fields("m_timeButton", m_timeButton);
    fields("m_stepButton", m_stepButton);
    fields("m_leaderboard", m_leaderboard);
    fields("m_onHighscoreCategoryChanged", m_onHighscoreCategoryChanged);
    fields.Operation("NextCategory", this, &LeaderboardTabUI::NextCategory);
    fields.Operation("PreviousCategory", this, &LeaderboardTabUI::PreviousCategory);
    fields.Operation("OnTimeTabPressed", this, &LeaderboardTabUI::OnTimeTabPressed);
    fields.Operation("OnStepTabPressed", this, &LeaderboardTabUI::OnStepTabPressed);
    fields.Operation("OnOneHundredTogglePressed", this, &LeaderboardTabUI::OnOneHundredTogglePressed);
}

void LeaderboardTabUI::SetActiveCategory(HighscoreCategory category) {
    // Were the toggle to notify, going from Time to Steps100 would first reach
    // OnOneHundredTogglePressed and load Time100.
    m_oneHundredToggle->SetIsOnWithoutNotify(NeedsAllBonusPoints(category));
    SelectTab(RanksByTime(category) ? *m_timeButton : *m_stepButton);
    SetActiveCategoryIntern(category);
}

void LeaderboardTabUI::OnOneHundredTogglePressed(bool isOn) {
    const HighscoreCategory current = m_leaderboard->CurrentCategory();
    if (isOn != NeedsAllBonusPoints(current))
        SetActiveCategoryIntern(CategoryOf(RanksByTime(current), isOn));
}

HighscoreCategory LeaderboardTabUI::CategoryOf(bool isByTime, bool is100) {
    if (isByTime)
        return is100 ? HighscoreCategory::Time100 : HighscoreCategory::Time;
    return is100 ? HighscoreCategory::Steps100 : HighscoreCategory::Steps;
}

void LeaderboardTabUI::Cycle(int places) {
    if (!m_leaderboard->Initialized())
        return;
    const ptrdiff_t count = std::ssize(TabSwitchOrder);
    const ptrdiff_t index =
        std::ranges::find(TabSwitchOrder, m_leaderboard->CurrentCategory()) - TabSwitchOrder.begin();
    // Wraps at both ends: from Time, index 0, one step back gives (0 + 4 - 1) % 4 = 3, which is
    // Steps100.
    SetActiveCategory(TabSwitchOrder[(index + count + places) % count]);
}

void LeaderboardTabUI::SetActiveCategoryIntern(HighscoreCategory category) {
    // Listeners run before Load, so CurrentCategory still returns the previous category to them.
    // Load throws on a leaderboard that is not initialised, and the category is then not
    // remembered.
    m_onHighscoreCategoryChanged.Raise(category);
    m_leaderboard->Load(category);
    SetLastHighscoreCategory(category);
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/canvas/controls/Toggle.h"
#include "ui/leaderboard/LeaderboardUI.h"
#include "ui/panels/Tabs.h"

namespace QuillfenGames::VeltrimPlok {

/// Chooses a leaderboard's category with a tab for time, a tab for steps and a toggle for every bonus point.
class LeaderboardTabUI final : public Tabs {
public:
    Event<HighscoreCategory> m_onHighscoreCategoryChanged;

    void Describe(Fields& fields) override;

    /// Sets the tabs and the toggle to match.
    void SetActiveCategory(HighscoreCategory category);
    /// Both do nothing until the leaderboard has been initialised.
    void NextCategory() { Cycle(1); }
    void PreviousCategory() { Cycle(-1); }

    void OnTimeTabPressed() { SetActiveCategoryIntern(CategoryOf(true, m_oneHundredToggle->IsOn())); }
    void OnStepTabPressed() { SetActiveCategoryIntern(CategoryOf(false, m_oneHundredToggle->IsOn())); }
    void OnOneHundredTogglePressed(bool isOn);

private:
    static HighscoreCategory CategoryOf(bool isByTime, bool is100);
    void Cycle(int places);
    void SetActiveCategoryIntern(HighscoreCategory category);

    Ref<Toggle> m_oneHundredToggle;
    Ref<Button> m_timeButton, m_stepButton;
    Ref<LeaderboardUI> m_leaderboard;
};

} // namespace QuillfenGames::VeltrimPlok

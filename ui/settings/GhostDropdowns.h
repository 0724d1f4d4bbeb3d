#pragma once

#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

/// Chooses the leaderboard whose best run the player races.
class GhostCategoryDropdown final : public SettingsDropdown {
    void Initialize() override;
    int GetInitialDropdownValue() const override;
    Texts GetLocalizedOptions() const override;
    void OnDropdownValueSet(int dropdownOptionsIndex) override;

    /// Each with the id of its text.
    std::vector<std::pair<GhostMode, std::string_view>> m_ghostModeList;
};

/// Chooses whose run that is. Offline there is no choice, and the stored one waits for the next time online.
class GhostSourceDropdown final : public SettingsDropdown {
    void Initialize() override;
    int GetInitialDropdownValue() const override;
    Texts GetLocalizedOptions() const override;
    void OnDropdownValueSet(int dropdownOptionsIndex) override;

    void OnEnterOnlineMode();
    void OnEnterOfflineMode();

    /// Each with the id of its text.
    std::vector<std::pair<GhostSource, std::string_view>> optionsList;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Lets the player pick the screen mode, with option indices rather than modes passing through
 * these overrides.
 */
#pragma once

#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

class WindowedModeDropdown final : public SettingsDropdown {
    int GetInitialDropdownValue() const override;
    Texts GetLocalizedOptions() const override;
    void OnDropdownValueSet(int dropdownOptionsIndex) override;
};

} // namespace QuillfenGames::VeltrimPlok

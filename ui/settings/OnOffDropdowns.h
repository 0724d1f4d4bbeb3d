/*
 * Maps a dropdown with two options to a bool. The base class fixes option 0 as on and option 1 as
 * off, for reading, for the texts and for writing alike, and a subclass only supplies IsOn and
 * Switch. Two of the settings go through the preferences, while vertical sync is read from and
 * written to the screen directly.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/host/Screen.h"
#include "playerdata/api/IPreferencesController.h"
#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the settings that are either on or off.
class OnOffDropdown : public SettingsDropdown {
    virtual bool IsOn() const = 0;
    virtual void Switch(bool on) = 0;

    int GetInitialDropdownValue() const final { return IsOn() ? 0 : 1; }
    Texts GetLocalizedOptions() const final { return {Localized("settings_on"), Localized("settings_off")}; }
    void OnDropdownValueSet(int dropdownOptionsIndex) final { Switch(dropdownOptionsIndex == 0); }
};

/// The extra sound of a death.
class PlokDropdown final : public OnOffDropdown {
    bool IsOn() const override { return preferences().PlokSound; }
    void Switch(bool on) override { Service<IPreferencesController>().SetPlokSound(on); }
};

class GoalIndicatorDropdown final : public OnOffDropdown {
    bool IsOn() const override { return preferences().ShowGoalIndicator; }
    void Switch(bool on) override { Service<IPreferencesController>().SetGoalIndicator(on); }
};

/// Lasts until the game ends.
class VSyncDropdown final : public OnOffDropdown {
    // Any count but 0 reads as on, while switching on writes 1, so a count of 2 shows as on yet
    // becomes 1 when on is chosen.
    bool IsOn() const override { return Screen::VSyncCount() != 0; }
    void Switch(bool on) override { Screen::SetVSyncCount(on ? 1 : 0); }
};

} // namespace QuillfenGames::VeltrimPlok

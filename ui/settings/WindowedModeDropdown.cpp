/*
 * Turns the picked index into a screen mode, stores it as a preference and asks the screen to
 * switch. Shortly afterwards the mode is read back, without notice, so the correction does not
 * count as a new choice.
 */
#include "ui/settings/WindowedModeDropdown.h"

#include "core/api/ServiceLocator.h"
#include "platform/host/Screen.h"
#include "platform/routines/Routines.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// Must stay in the order of GetLocalizedOptions, since the index links the two: option 2 is
// Windowed in both.
constexpr std::array Modes{FullScreenMode::FullScreenWindow, FullScreenMode::ExclusiveFullScreen,
                           FullScreenMode::Windowed};
constexpr double SecondsToSwitch = 0.1;

} // namespace

int WindowedModeDropdown::GetInitialDropdownValue() const {
    const auto found = std::ranges::find(Modes, Screen::Mode());
    // A mode that is not in the table shows as the first option.
    return found == Modes.end() ? 0 : static_cast<int>(found - Modes.begin());
}

SettingsDropdown::Texts WindowedModeDropdown::GetLocalizedOptions() const {
    return {Localized("settings_fullScreen"), Localized("settings_exclusiveFullScreen"),
            Localized("settings_windowed")};
}

void WindowedModeDropdown::OnDropdownValueSet(int dropdownOptionsIndex) {
    const FullScreenMode mode = Modes.at(dropdownOptionsIndex);
    Service<IPreferencesController>().SetFullScreenMode(mode);
    Screen::SetMode(mode);
    // The desktop may refuse, so show what the screen has really become.
    Routines::After(SecondsToSwitch, {this, [this] { ShowInitialValue(); }});
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Start prepares the data, fills the options and shows the value before it subscribes to choices
 * and language changes.
 */
#include "ui/settings/SettingsDropdown.h"

#include "core/api/ServiceLocator.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

void SettingsDropdown::Start() {
    localizationManager = &Service<ILocalizationManager>();
    // Must precede RebuildOptions, since the option texts may be built from what it gathers.
    Initialize();
    RebuildOptions();
    ShowInitialValue();
    dropdown->onValueChanged.Add(this, &SettingsDropdown::OnDropdownValueSet);
    localizationManager->onLanguageChanged.Add(this, [this](LanguageChangedEventArgs) { OnLanguageChanged(); });
}

void SettingsDropdown::RebuildOptions() {
    dropdown->ClearOptions();
    dropdown->AddOptions(GetLocalizedOptions());
}

const Preferences& SettingsDropdown::preferences() {
    return Service<IPreferencesController>().GetPreferences();
}

void SettingsDropdown::OnLanguageChanged() {
    // Read before the options are cleared and restored by index, so option order must not depend
    // on the language.
    const int chosen = dropdown->Value();
    RebuildOptions();
    dropdown->SetValueWithoutNotify(chosen);
}

} // namespace QuillfenGames::VeltrimPlok

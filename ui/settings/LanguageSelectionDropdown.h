/*
 * Takes the list of languages in Initialize, and then uses positions in it for the option texts,
 * for the initial value and for the language passed to the localization manager.
 */
#pragma once

#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

/// Lists every language under the name it has for itself.
class LanguageSelectionDropdown final : public SettingsDropdown {
    void Initialize() override { availableLanguages = localizationManager->AvailableLanguages(); }

    int GetInitialDropdownValue() const override {
        const auto found = std::ranges::find(availableLanguages, localizationManager->CurrentLanguage());
        // Gives -1 when the current language is not in the list, rather than naming another
        // language as the current one.
        return found == availableLanguages.end() ? -1 : static_cast<int>(found - availableLanguages.begin());
    }
    Texts GetLocalizedOptions() const override {
        Texts names;
        for (const Asset<LocalizationLanguage>& language : availableLanguages)
            names.push_back(language->FriendlyName());
        return names;
    }
    void OnDropdownValueSet(int dropdownOptionsIndex) override {
        localizationManager->SetLanguage(availableLanguages[dropdownOptionsIndex]);
    }

    // A view and not a copy, so the viewed list must stay in place as long as this is used.
    std::span<const Asset<LocalizationLanguage>> availableLanguages;
};

} // namespace QuillfenGames::VeltrimPlok

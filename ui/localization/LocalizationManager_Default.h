/*
 * Declares the localization service as a scene component whose available languages come from its
 * described fields. Wake and Start set it up, and callers then reach it through
 * ILocalizationManager.
 */
#pragma once

#include "platform/world/Component.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Starts in the saved language, or else the system's, or else the default one.
class LocalizationManager_Default final : public Component, public ILocalizationManager {
public:
    void Describe(Fields& fields) override { fields("_availableLanguages", _availableLanguages); }
    void InitializeService() {}

    std::span<const Asset<LocalizationLanguage>> AvailableLanguages() const override { return _availableLanguages; }
    Asset<LocalizationLanguage> CurrentLanguage() const override { return _currentLanguage; }
    std::string GetLocalizedString(std::string_view id) const override;
    void SetLanguage(Asset<LocalizationLanguage> language) override;

private:
    void Wake() override;
    void Start() override;

    // The order matters if two assets share a language: the lookup in LocalizationUtilities
    // returns the first match.
    std::vector<Asset<LocalizationLanguage>> _availableLanguages;
    // Null until Start has run, and afterwards too if neither the saved, the system's nor the
    // default language gives an asset.
    Asset<LocalizationLanguage> _currentLanguage;
};

} // namespace QuillfenGames::VeltrimPlok

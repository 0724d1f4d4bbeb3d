/*
 * Chooses the current language at start, answers text lookups from it and announces changes. Wake
 * registers the service first, because the lookups in Start go through LocalizationUtilities,
 * which asks the registered manager for its available languages. SetLanguage then updates the
 * current language, tells the listeners and passes the choice to the preferences.
 */
#include "ui/localization/LocalizationManager_Default.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/Constants.h"
#include "platform/host/Application.h"
#include "playerdata/api/IPreferencesController.h"
#include "ui/api/LocalizationUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void LocalizationManager_Default::Wake() {
    ServiceLocator::Current().Register(*this);
}

void LocalizationManager_Default::Start() {
    const Asset<LocalizationLanguage> defaultLanguage = Constants::DEFAULT_LANGUAGE();
    if (!defaultLanguage)
        Log::Error(*this, "No default language for localization is set in Constants. This will result in errors!");

    // A saved code that matches no available asset leaves the language null, so the next steps
    // still run.
    if (const std::string& saved = Service<IPreferencesController>().GetPreferences().Language; !saved.empty())
        _currentLanguage = LocalizationUtilities::GetLanguageAssetByCode(saved);
    // The system's number is taken over unchanged, so the numbering of Language must agree with
    // the platform's.
    if (!_currentLanguage)
        _currentLanguage = LocalizationUtilities::GetLanguageAssetByLanguage(Language{Application::SystemLanguage()});
    if (!_currentLanguage)
        _currentLanguage = defaultLanguage;
}

std::string LocalizationManager_Default::GetLocalizedString(std::string_view id) const {
    // Covers calls that come before Start has chosen a language.
    const Asset<LocalizationLanguage> language = _currentLanguage ? _currentLanguage : Constants::DEFAULT_LANGUAGE();
    return language ? language->GetLocalizedString(id) : "";
}

void LocalizationManager_Default::SetLanguage(Asset<LocalizationLanguage> language) {
    if (language == _currentLanguage)
        return;
    // Set before the event is raised, so that listeners who ask for CurrentLanguage already get
    // the new one.
    _currentLanguage = language;
    onLanguageChanged.Raise({language});
    Service<IPreferencesController>().SetLanguage(language->Language());
}

} // namespace QuillfenGames::VeltrimPlok

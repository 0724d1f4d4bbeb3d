#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Event.h"
#include "ui/api/LocalizationLanguage.h"

#include <span>

namespace QuillfenGames::VeltrimPlok {

struct LanguageChangedEventArgs {
    Asset<LocalizationLanguage> NewLanguage;
};

class ILocalizationManager : public GameService<ILocalizationManager> {
public:
    Event<LanguageChangedEventArgs> onLanguageChanged;

    virtual std::span<const Asset<LocalizationLanguage>> AvailableLanguages() const = 0;
    /// Unset until the service's start step; texts come from the default language until then.
    virtual Asset<LocalizationLanguage> CurrentLanguage() const = 0;
    virtual std::string GetLocalizedString(std::string_view id) const = 0;
    /// The choice is saved.
    virtual void SetLanguage(Asset<LocalizationLanguage> language) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

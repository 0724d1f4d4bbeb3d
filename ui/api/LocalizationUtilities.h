#pragma once

#include "ui/api/LocalizationLanguage.h"

namespace QuillfenGames::VeltrimPlok::LocalizationUtilities {

/// Throws for a value outside the enumeration.
std::string_view LanguageToLanguageCode(Language language);
/// Unknown for anything but the exact code.
Language LanguageCodeToLanguage(std::string_view code);

/// The first such asset among the available ones, or an unset one.
Asset<LocalizationLanguage> GetLanguageAssetByLanguage(Language language);
Asset<LocalizationLanguage> GetLanguageAssetByCode(std::string_view code);

} // namespace QuillfenGames::VeltrimPlok::LocalizationUtilities

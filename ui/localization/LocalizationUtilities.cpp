/*
 * Translates between languages, their short codes and the assets that hold their texts. One table
 * serves both directions, with a single language handled apart from it. The asset lookups search
 * the languages of the registered ILocalizationManager, so they need that service to be registered
 * first.
 */
#include "ui/api/LocalizationUtilities.h"

#include "core/api/ServiceLocator.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok::LocalizationUtilities {
namespace {

/// By the number of the language.
constexpr std::array<std::string_view, 44> Codes{
    "afr", "ara", "eus", "bel", "bul", "cat", "zho", "ces", "dan", "nld", "eng", "est", "fao", "fin",    "fra",
    "deu", "ell", "heb", "hun", "isl", "ind", "ita", "jpn", "kor", "lav", "lit", "nor", "pol", "por",    "ron",
    "rus", "hbs", "slk", "slv", "spa", "swe", "tha", "tur", "ukr", "vie", "zhs", "zht", "hin", "UNKNOWN"};
constexpr std::string_view ArtsyFartsyCode = "are";

} // namespace

std::string_view LanguageToLanguageCode(Language language) {
    // Handled before the range check, because the table has no entry for this language.
    if (language == Language::ArtsyFartsyEnglish)
        return ArtsyFartsyCode;
    // The cast makes a negative number huge, so this one comparison catches both ends. With 44
    // entries, 43 is the last number accepted.
    if (static_cast<size_t>(language) >= Codes.size())
        throw std::out_of_range("The parameter 'language' is out of range: " +
                                std::to_string(static_cast<int>(language)));
    return Codes[static_cast<size_t>(language)];
}

Language LanguageCodeToLanguage(std::string_view code) {
    if (code == ArtsyFartsyCode)
        return Language::ArtsyFartsyEnglish;
    // The position in the table is the language's number: "eng" is found at index 10 and becomes
    // language 10. A new code must therefore go in at its language's number.
    const auto found = std::ranges::find(Codes, code);
    return found == Codes.end() ? Language::Unknown : static_cast<Language>(found - Codes.begin());
}

// Returns null when no available asset has the language, which callers use to fall back to
// another.
Asset<LocalizationLanguage> GetLanguageAssetByLanguage(Language language) {
    for (const Asset<LocalizationLanguage>& asset : Service<ILocalizationManager>().AvailableLanguages()) {
        if (asset->Language() == language)
            return asset;
    }
    return nullptr;
}

Asset<LocalizationLanguage> GetLanguageAssetByCode(std::string_view code) {
    return GetLanguageAssetByLanguage(LanguageCodeToLanguage(code));
}

} // namespace QuillfenGames::VeltrimPlok::LocalizationUtilities

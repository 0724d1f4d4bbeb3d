/*
 * Holds the texts of one language, keyed by id, together with the language they belong to.
 * Describe fills them from the asset's fields, and GetLocalizedString then looks up single texts.
 * The language code is not stored but derived from the language through LocalizationUtilities.
 */
#include "ui/api/LocalizationLanguage.h"

#include "platform/base/Log.h"
#include "ui/api/LocalizationUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void LocalizationLanguage::Describe(Fields& fields) {
    // That one's number is beyond those whose names the engine can look up.
    if (const Node* language = fields.Take("_language")) {
        // Compared as text and set directly; other values go through the engine's own reading of
        // enums.
        if (language->Text() == "ArtsyFartsyEnglish")
            _language = Language::ArtsyFartsyEnglish;
        else
            ReadField(*language, _language, nullptr);
    }
    fields("_friendlyName", _friendlyName);
    fields("_strings", _strings);
}

std::string_view LocalizationLanguage::LanguageCode() const {
    return LocalizationUtilities::LanguageToLanguageCode(_language);
}

std::vector<std::string> LocalizationLanguage::IDs() const {
    std::vector<std::string> ids;
    ids.reserve(_strings.size());
    for (const auto& [id, text] : _strings)
        ids.push_back(id);
    return ids;
}

// An unknown id is logged and gives an empty string, so a caller cannot tell it from a text that
// is empty.
std::string LocalizationLanguage::GetLocalizedString(std::string_view id) const {
    if (const auto found = _strings.find(id); found != _strings.end())
        return found->second;
    Log::Error(*this, "Failed to get localized string with id {} in language file {}", id, Name());
    return "";
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/content/Asset.h"
#include "ui/api/Language.h"

namespace QuillfenGames::VeltrimPlok {

/// The id of one text. In data: the id alone.
struct LocalizationId {
    std::string ID;
};

inline void ReadField(const Node& node, LocalizationId& id, FieldScope) {
    id.ID = node.Text();
}

/// Every text of the game in one language.
class LocalizationLanguage final : public DataAsset {
public:
    static constexpr std::string_view Folder = "languages";

    void Describe(Fields& fields) override;

    VeltrimPlok::Language Language() const { return _language; }
    /// What the language calls itself.
    const std::string& FriendlyName() const { return _friendlyName; }
    std::string_view LanguageCode() const;
    std::vector<std::string> IDs() const;

    /// Empty, with an error in the log, for an unknown id.
    std::string GetLocalizedString(std::string_view id) const;

private:
    VeltrimPlok::Language _language = Language::Unknown;
    std::string _friendlyName;
    std::map<std::string, std::string, std::less<>> _strings;
};

} // namespace QuillfenGames::VeltrimPlok

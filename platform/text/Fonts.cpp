#include "platform/text/Fonts.h"

#include "platform/base/EnumNames.h"
#include "platform/content/Content.h"

#include <fmt/core.h>
#include <hb.h>
#include <unicode/uscript.h>

namespace QuillfenGames {
namespace {

struct ScriptFace {
    hb_script_t Script;
    std::string_view Face;
};

/// The faces that the build copies beside the game's own. Names may be in any script that a player can type.
constexpr std::string_view Han = "wqy-microhei";
constexpr ScriptFace ScriptFaces[]{
    {HB_SCRIPT_ARABIC, "NotoSansArabic-Regular"},
    {HB_SCRIPT_ARMENIAN, "NotoSansArmenian-Regular"},
    {HB_SCRIPT_BENGALI, "NotoSansBengali-Regular"},
    {HB_SCRIPT_CANADIAN_SYLLABICS, "NotoSansCanadianAboriginal-Regular"},
    {HB_SCRIPT_CHEROKEE, "NotoSansCherokee-Regular"},
    {HB_SCRIPT_DEVANAGARI, "NotoSansDevanagari-Regular"},
    {HB_SCRIPT_ETHIOPIC, "NotoSansEthiopic-Regular"},
    {HB_SCRIPT_GEORGIAN, "NotoSansGeorgian-Regular"},
    {HB_SCRIPT_GUJARATI, "NotoSansGujarati-Regular"},
    {HB_SCRIPT_GURMUKHI, "NotoSansGurmukhi-Regular"},
    {HB_SCRIPT_HEBREW, "NotoSansHebrew-Regular"},
    {HB_SCRIPT_KANNADA, "NotoSansKannada-Regular"},
    {HB_SCRIPT_KHMER, "NotoSansKhmer-Regular"},
    {HB_SCRIPT_LAO, "NotoSansLao-Regular"},
    {HB_SCRIPT_MALAYALAM, "NotoSansMalayalam-Regular"},
    {HB_SCRIPT_MONGOLIAN, "NotoSansMongolian-Regular"},
    {HB_SCRIPT_MYANMAR, "NotoSansMyanmar-Regular"},
    {HB_SCRIPT_NKO, "NotoSansNKo-Regular"},
    {HB_SCRIPT_ORIYA, "NotoSansOriya-Regular"},
    {HB_SCRIPT_SINHALA, "NotoSansSinhala-Regular"},
    {HB_SCRIPT_SYRIAC, "NotoSansSyriac-Regular"},
    {HB_SCRIPT_TAMIL, "NotoSansTamil-Regular"},
    {HB_SCRIPT_TELUGU, "NotoSansTelugu-Regular"},
    {HB_SCRIPT_THAANA, "NotoSansThaana-Regular"},
    {HB_SCRIPT_THAI, "NotoSansThai-Regular"},
    {HB_SCRIPT_TIFINAGH, "NotoSansTifinagh-Regular"},
    {HB_SCRIPT_HAN, Han},
    {HB_SCRIPT_HIRAGANA, Han},
    {HB_SCRIPT_KATAKANA, Han},
    {HB_SCRIPT_HANGUL, Han},
    {HB_SCRIPT_BOPOMOFO, Han},
};
/// For what no face of a script has: Latin, Greek and Cyrillic beyond the game's face, symbols, and then Han.
constexpr std::array BroadFaces{std::string_view("NotoSans-Regular"), Han};

std::string_view FaceOfScript(uint32_t script) {
    const auto face = std::ranges::find(ScriptFaces, script, &ScriptFace::Script);
    return face == std::end(ScriptFaces) ? "" : face->Face;
}

} // namespace

Font& Fonts::Of(FontWeight weight) {
    std::unique_ptr<Font>& font = Get()._fonts.at(static_cast<size_t>(weight));
    if (!font)
        font =
            std::make_unique<Font>(Content::Require("fonts", fmt::format("Inter-{}", EnumName(weight)), ".otf").Path);
    return *font;
}

Font* Fonts::FallbackFor(char32_t code, uint32_t script) {
    Fonts& fonts = Get();
    std::vector<std::string_view> names{FaceOfScript(script)};
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) {
        // A sign shared by a few scripts, such as the Arabic comma, is found in their faces.
        std::array<UScriptCode, 8> scripts{};
        UErrorCode error = U_ZERO_ERROR;
        const int count =
            uscript_getScriptExtensions(static_cast<UChar32>(code), scripts.data(), scripts.size(), &error);
        for (int i = 0; U_SUCCESS(error) && i < count; ++i)
            names.push_back(FaceOfScript(hb_script_from_string(uscript_getShortName(scripts[i]), -1)));
    }
    names.insert(names.end(), BroadFaces.begin(), BroadFaces.end());
    for (const std::string_view name : names) {
        if (Font* face = name.empty() ? nullptr : fonts.Face(name); face && face->HasGlyph(code))
            return face;
    }
    return nullptr;
}

Font* Fonts::Face(std::string_view name) {
    auto found = _fallbacks.find(name);
    if (found == _fallbacks.end()) {
        const DataFile* file = Content::Find("fonts", name, ".ttf");
        file = file ? file : Content::Find("fonts", name, ".ttc");
        found = _fallbacks.emplace(name, file ? std::make_unique<Font>(file->Path) : nullptr).first;
    }
    return found->second.get();
}

} // namespace QuillfenGames

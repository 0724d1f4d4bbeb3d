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
    {HB_SCRIPT_ARABIC, "NotoSansArabic"},
    {HB_SCRIPT_ARMENIAN, "NotoSansArmenian"},
    {HB_SCRIPT_BENGALI, "NotoSansBengali"},
    {HB_SCRIPT_CANADIAN_SYLLABICS, "NotoSansCanadianAboriginal"},
    {HB_SCRIPT_CHEROKEE, "NotoSansCherokee"},
    {HB_SCRIPT_DEVANAGARI, "NotoSansDevanagari"},
    {HB_SCRIPT_ETHIOPIC, "NotoSansEthiopic"},
    {HB_SCRIPT_GEORGIAN, "NotoSansGeorgian"},
    {HB_SCRIPT_GUJARATI, "NotoSansGujarati"},
    {HB_SCRIPT_GURMUKHI, "NotoSansGurmukhi"},
    {HB_SCRIPT_HEBREW, "NotoSansHebrew"},
    {HB_SCRIPT_KANNADA, "NotoSansKannada"},
    {HB_SCRIPT_KHMER, "NotoSansKhmer"},
    {HB_SCRIPT_LAO, "NotoSansLao"},
    {HB_SCRIPT_MALAYALAM, "NotoSansMalayalam"},
    {HB_SCRIPT_MONGOLIAN, "NotoSansMongolian"},
    {HB_SCRIPT_MYANMAR, "NotoSansMyanmar"},
    {HB_SCRIPT_NKO, "NotoSansNKo"},
    {HB_SCRIPT_ORIYA, "NotoSansOriya"},
    {HB_SCRIPT_SINHALA, "NotoSansSinhala"},
    {HB_SCRIPT_SYRIAC, "NotoSansSyriac"},
    {HB_SCRIPT_TAMIL, "NotoSansTamil"},
    {HB_SCRIPT_TELUGU, "NotoSansTelugu"},
    {HB_SCRIPT_THAANA, "NotoSansThaana"},
    {HB_SCRIPT_THAI, "NotoSansThai"},
    {HB_SCRIPT_TIFINAGH, "NotoSansTifinagh"},
    {HB_SCRIPT_HAN, Han},
    {HB_SCRIPT_HIRAGANA, Han},
    {HB_SCRIPT_KATAKANA, Han},
    {HB_SCRIPT_HANGUL, Han},
    {HB_SCRIPT_BOPOMOFO, Han},
};
/// For what no face of a script has: Latin, Greek and Cyrillic beyond the game's face, symbols, and then Han.
constexpr std::array BroadFaces{std::string_view("NotoSans"), Han};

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

Font* Fonts::FallbackFor(char32_t code, uint32_t script, FontWeight weight) {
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
    // Most scripts come in two weights, and bold stands in for both of Inter's heavier ones.
    const std::array<std::string_view, 2> styles{weight == FontWeight::Regular ? "Regular" : "Bold", "Regular"};
    for (const std::string_view name : names) {
        for (const std::string_view style : styles) {
            Font* face = name.empty() ? nullptr : fonts.Face(name, style);
            if (face && face->HasGlyph(code))
                return face;
        }
    }
    return nullptr;
}

Font* Fonts::Face(std::string_view family, std::string_view style) {
    const std::string name = fmt::format("{}-{}", family, style);
    auto found = _fallbacks.find(name);
    if (found == _fallbacks.end()) {
        const DataFile* file = Content::Find("fonts", name, ".ttf");
        file = file ? file : Content::Find("fonts", family, ".ttc");
        found = _fallbacks.emplace(name, file ? std::make_unique<Font>(file->Path) : nullptr).first;
    }
    return found->second.get();
}

} // namespace QuillfenGames

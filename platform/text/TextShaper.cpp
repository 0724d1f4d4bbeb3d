/*
 * Turns UTF-8 text into shaped glyphs by way of a list of characters that the steps fill in one
 * after another. Shape decodes the text, FindLevels adds the bidirectional levels and ChooseFaces
 * the face and script. Then neighbours that agree in face, level and script go to their face as
 * one run. The runs are shaped in the order of the text, not of the screen. The list, the UTF-16
 * copy and the ICU object are reused, so one shaper cannot serve two threads at once.
 */
#include "platform/text/TextShaper.h"

#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace QuillfenGames {
namespace {

constexpr uint32_t Common = HB_SCRIPT_COMMON, Inherited = HB_SCRIPT_INHERITED, Unknown = HB_SCRIPT_UNKNOWN;

/// Below the first right-to-left block nothing needs the bidirectional algorithm.
constexpr char32_t FirstRightToLeft = 0x0590;

bool TakesItsNeighboursScript(uint32_t script) {
    return script == Common || script == Inherited || script == Unknown;
}

/// Scripts whose letters stand apart as typed. The others join or stack, and would not be read otherwise.
bool KeepsLettersApart(uint32_t script) {
    return TakesItsNeighboursScript(script) || script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK ||
           script == HB_SCRIPT_CYRILLIC;
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

/// Joiners, direction marks and the like draw nothing, in whatever face they are.
bool IsIgnorable(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

TextShaper::TextShaper() {
    _characters.reserve(16);
}

TextShaper::~TextShaper() {
    if (_bidi)
        ubidi_close(_bidi);
}

uint8_t TextShaper::Shape(std::string_view text, FontWeight weight, bool tabularFigures,
                          std::vector<ShapedGlyph>& glyphs) {
    _characters.clear();
    bool needsBidi = false;
    for (std::string_view rest = text; !rest.empty();) {
        const auto offset = static_cast<uint32_t>(text.size() - rest.size());
        const char32_t code = Utf8::TakeFirst(rest);
        // One such character sends the whole text through ICU. Chinese or an emoji does so too,
        // though on its own it merely comes back at level 0.
        needsBidi = needsBidi || code >= FirstRightToLeft;
        _characters.push_back({offset, code, nullptr, hb_unicode_script(hb_unicode_funcs_get_default(), code)});
    }
    const uint8_t paragraphLevel = needsBidi ? FindLevels() : 0;
    ChooseFaces(weight);

    glyphs.clear();
    for (size_t first = 0; first < _characters.size();) {
        const Character& start = _characters[first];
        size_t end = first + 1;
        // A run must be uniform, since one face shapes it with one script and one direction. Face
        // pointers are compared, so ChooseFaces has to come first.
        while (end < _characters.size() && _characters[end].Face == start.Face &&
               _characters[end].Level == start.Level && _characters[end].RunScript == start.RunScript)
            ++end;
        const TextRun run{.Begin = start.Offset,
                          .End = end < _characters.size() ? _characters[end].Offset : text.size(),
                          .Script = start.RunScript,
                          .Level = start.Level,
                          .KeepsLettersApart = KeepsLettersApart(start.RunScript),
                          .TabularFigures = tabularFigures};
        start.Face->Shape(text, run, glyphs);
        first = end;
    }
    return paragraphLevel;
}

// ICU reads UTF-16, so the characters are written out again as units. The paragraph's direction
// comes from its first strongly directional character, and is left-to-right if there is none. On
// failure every character keeps level 0 and the text is shaped as left-to-right.
uint8_t TextShaper::FindLevels() {
    _units.clear();
    for (const Character& character : _characters) {
        std::array<char16_t, U16_MAX_LENGTH> units{};
        size_t length = 0;
        U16_APPEND_UNSAFE(units.data(), length, character.Code);
        _units.append(units.data(), length);
    }

    UErrorCode error = U_ZERO_ERROR;
    if (!_bidi)
        _bidi = ubidi_open();
    ubidi_setPara(_bidi, _units.data(), static_cast<int32_t>(_units.size()), UBIDI_DEFAULT_LTR, nullptr, &error);
    const UBiDiLevel* levels = ubidi_getLevels(_bidi, &error);
    if (U_FAILURE(error))
        return 0;
    size_t unit = 0;
    for (Character& character : _characters) {
        character.Level = levels[unit];
        // There is a level for each UTF-16 unit, not for each character: one beyond U+FFFF takes
        // two, and counting it once would shift the levels of all that follow.
        unit += U16_LENGTH(character.Code);
    }
    return ubidi_getParaLevel(_bidi);
}

void TextShaper::ChooseFaces(FontWeight weight) {
    Font& font = Fonts::Of(weight);
    Font* previous = nullptr;
    for (Character& character : _characters) {
        const char32_t code = character.Code;
        const bool ignorable = IsIgnorable(code);
        // A combining mark stays in the face of its base, even if the main face has it too,
        // because a change of face would end the run and the two could not be shaped together.
        // Joiners stay for the same reason. Otherwise the main face comes first, then the fallback
        // already in use, then a new one; if none is found, the main face stands in.
        if (previous && (ignorable || (character.Script == Inherited && previous->HasGlyph(code))))
            character.Face = previous;
        else if (IsControl(code) || ignorable || font.HasGlyph(code))
            character.Face = &font;
        else if (previous && previous != &font && previous->HasGlyph(code))
            character.Face = previous;
        else if (Font* fallback = Fonts::FallbackFor(code, character.Script, weight))
            character.Face = fallback;
        else
            character.Face = &font;
        previous = character.Face;
    }

    // Marks, spaces and figures go with the script around them, so that its stretch stays whole for the shaper.
    uint32_t script = Unknown;
    // Walking backwards leaves the first real script of the text in `script`, for the neutral
    // characters before it. In "12 Ж" the figures and the space become Cyrillic. Later neutral
    // characters take the script before them, so in "a 1 Ж" the figure is Latin.
    for (auto it = _characters.rbegin(); it != _characters.rend(); ++it)
        script = TakesItsNeighboursScript(it->Script) ? script : it->Script;
    for (Character& character : _characters) {
        script = TakesItsNeighboursScript(character.Script) ? script : character.Script;
        character.RunScript = script == Unknown ? Common : script;
    }
}

} // namespace QuillfenGames

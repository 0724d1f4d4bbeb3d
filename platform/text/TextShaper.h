#pragma once

#include "platform/text/Font.h"

#include <string>

struct UBiDi;

namespace QuillfenGames {

/// Turns a text into glyphs: each character from the game's face or, where that lacks it, from a face of its script,
/// and right-to-left stretches at their levels, for the layout to put in order. Keeps its buffers, so a short text
/// allocates nothing.
class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// Replaces `glyphs`; answers the level of the first paragraph.
    uint8_t Shape(std::string_view text, FontWeight weight, bool tabularFigures, std::vector<ShapedGlyph>& glyphs);

private:
    struct Character {
        uint32_t Offset = 0;
        char32_t Code = 0;
        Font* Face = nullptr;
        /// Its own script, and that of the stretch it belongs to.
        uint32_t Script = 0, RunScript = 0;
        uint8_t Level = 0;
    };

    uint8_t FindLevels();
    void ChooseFaces(FontWeight weight);

    std::vector<Character> _characters;
    std::u16string _units;
    UBiDi* _bidi = nullptr;
};

} // namespace QuillfenGames

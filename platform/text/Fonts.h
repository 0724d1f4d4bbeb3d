#pragma once

#include "platform/base/System.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextShaper.h"

#include <map>

namespace QuillfenGames {

/// The game's typeface, and the faces of the scripts that it lacks. Each face is read when it is first needed.
class Fonts : public System<Fonts> {
public:
    static Font& Of(FontWeight weight);
    /// A face that has the character, of its script (ISO 15924, as 'Arab') where there is one for it, and as near the
    /// weight as there is; null when none has it.
    static Font* FallbackFor(char32_t code, uint32_t script, FontWeight weight);
    static GlyphAtlas& Atlas() { return Get()._atlas; }

    /// Replaces `glyphs` with those of the text; answers the level of its first paragraph, odd when it reads right to
    /// left.
    static uint8_t Shape(std::string_view text, FontWeight weight, bool tabularFigures,
                         std::vector<ShapedGlyph>& glyphs) {
        return Get()._shaper.Shape(text, weight, tabularFigures, glyphs);
    }

private:
    /// Of a family's faces in the data, such as "NotoSansThai" and "Bold"; a collection of one family has all styles.
    Font* Face(std::string_view family, std::string_view style);

    std::array<std::unique_ptr<Font>, 3> _fonts;
    /// None for a face that the data lacks.
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fallbacks;
    GlyphAtlas _atlas;
    TextShaper _shaper;
};

} // namespace QuillfenGames

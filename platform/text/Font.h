#pragma once

#include "platform/base/Math.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace QuillfenGames {

class Font;

enum class FontWeight { Regular, SemiBold, ExtraBold };

/// One glyph of a shaped text, in the order of the text. Lengths are fractions of the font size.
struct ShapedGlyph {
    /// The face that draws it.
    QuillfenGames::Font* Font = nullptr;
    uint32_t Id = 0;
    /// The character it stands for, and the byte of the text where that begins.
    char32_t Code = 0;
    uint32_t TextOffset = 0;
    float Advance = 0;
    /// From the pen to the glyph's origin.
    Vec2 Offset{0};
    /// What it paints, about its origin; empty for white space.
    Rect Ink;
    /// Its embedding level: odd reads right to left.
    uint8_t Level = 0;
};

/// A stretch of text in one face, script and direction.
struct TextRun {
    /// Bytes of the whole text; the text around them is context.
    size_t Begin = 0, End = 0;
    /// An ISO 15924 tag, such as 'Arab'.
    uint32_t Script = 0;
    uint8_t Level = 0;
    /// Characters are never joined into symbols, so that a name reads as it was typed; a script that must join to be
    /// readable still joins.
    bool KeepsLettersApart = true;
    bool TabularFigures = false;
};

/// A glyph's opacities, top row first. They last until the font draws another.
struct GlyphImage {
    const uint8_t* Coverage = nullptr;
    int Pitch = 0;
    glm::ivec2 Size{0};
    /// From the glyph's origin to the image's top left corner.
    glm::ivec2 TopLeft{0};
};

class Font {
public:
    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Above the baseline, and from one baseline to the next, as fractions of the font size.
    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }

    bool HasGlyph(char32_t code) const;

    /// Adds the glyphs of a run of the text to `glyphs`, in the order of the text. Any bytes will do: what the font
    /// lacks becomes a box, and control characters are spaces.
    void Shape(std::string_view text, const TextRun& run, std::vector<ShapedGlyph>& glyphs);

    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphImage Rasterize(uint32_t glyph, float pixelSize, float shift);

private:
    struct BackEnds;

    std::unique_ptr<BackEnds> _backEnds;
    float _ascent = 0;
    float _lineHeight = 0;
};

} // namespace QuillfenGames

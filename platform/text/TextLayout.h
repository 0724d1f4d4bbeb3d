#pragma once

#include "platform/text/Alignment.h"
#include "platform/text/Fonts.h"

#include <span>

namespace QuillfenGames {

struct TextStyle {
    FontWeight Font = FontWeight::Regular;
    float Size = 24;
    /// When above 0, text that does not fit shrinks as far as this.
    float MinSize = 0;
    Alignment Align = Alignment::Center;
    float LineSpacing = 1;
    bool Wrap = false;
    /// Text that still does not fit is cut and ends in "…", rather than sticking out.
    bool Ellipsis = false;
    /// All digits are equally wide, so that a running number stands still.
    bool TabularFigures = false;

    bool operator==(const TextStyle&) const = default;
};

/// A character in its place. Spaces and line breaks are among them.
struct TextCharacter {
    char32_t Code = 0;
    /// The byte of the text where it begins.
    uint32_t TextOffset = 0;
    /// The face that draws it, and its glyph there.
    QuillfenGames::Font* Font = nullptr;
    uint32_t Glyph = 0;
    bool IsVisible = false;
    /// On the baseline, at its left end.
    Vec2 Origin{0};
    float Advance = 0;
    Rect Ink;
    /// Where the ink is drawn: bottom left, bottom right, top right, top left. Moving them moves the character.
    std::array<Vec2, 4> Corners{};
};

/// Breaks a plain text into lines and places its characters, those of a line in the order in which they are read.
/// Keeps its buffers, so a short text allocates nothing.
class TextLayout {
public:
    TextLayout();

    void SetText(std::string_view text, const TextStyle& style);

    /// The room that the text needs at its full size, wrapped to `width` if the style wraps.
    Vec2 Measure(float width);
    void Arrange(const Rect& box);

    /// As last arranged, from left to right on each line.
    std::span<TextCharacter> Characters() { return _characters; }
    float FontSize() const { return _size; }
    const TextStyle& Style() const { return _style; }

private:
    /// Glyphs from First up to End. The width is in font sizes, without the spaces at the end.
    struct Line {
        size_t First = 0, End = 0;
        float Width = 0;
        bool IsCut = false;
    };

    /// False when a word had to be split.
    bool BreakLines(float maxWidth);
    void AddLine(size_t first, size_t end);
    float WidthOf(size_t first, size_t end) const;
    Vec2 Extent() const;
    bool Fits(float size, Vec2 room);
    float FittingSize(Vec2 room);
    void Cut(Vec2 roomInFontSizes);
    void PlaceLine(const Line& line, Vec2& pen);
    void Place(const ShapedGlyph& glyph, Vec2& pen);

    TextStyle _style;
    float _size = 0;
    std::vector<ShapedGlyph> _glyphs;
    ShapedGlyph _ellipsis;
    std::vector<Line> _lines;
    std::vector<TextCharacter> _characters;
    /// Of the glyphs of one line, the ellipsis last, and the order in which they are drawn.
    std::vector<uint8_t> _levels;
    std::vector<int32_t> _drawingOrder;
};

} // namespace QuillfenGames

/*
 * Breaks shaped text into lines, fits it to a box and places each character. SetText comes first
 * and shapes the text once, in fractions of the font size. Trying another size then needs no new
 * shaping, only breaking the same glyphs against a width divided by that size. Measure and Arrange
 * both rebuild the lines, and Arrange goes on to choose a size, cut what does not fit and fill the
 * characters.
 */
#include "platform/text/TextLayout.h"

#include <unicode/ubidi.h>

namespace QuillfenGames {
namespace {

/// Room for any running figure.
constexpr size_t ShortText = 16;
/// In font sizes: a text fits the box that was measured for it, whatever the rounding.
constexpr float Tolerance = 0.002f;

bool IsSpace(char32_t code) {
    return code <= U' ';
}

} // namespace

TextLayout::TextLayout() {
    _glyphs.reserve(ShortText);
    _characters.reserve(ShortText);
    _lines.reserve(1);
}

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
    _style = style;
    if (style.Ellipsis) {
        // This borrows _glyphs, which shaping the text then replaces, so the ellipsis has to be
        // copied out before that.
        Fonts::Shape("…", style.Font, false, _glyphs);
        _ellipsis = _glyphs.front();
    }
    // The ellipsis reads in the direction of the paragraph.
    _ellipsis.Level = Fonts::Shape(text, style.Font, style.TabularFigures, _glyphs);
}

Vec2 TextLayout::Measure(float width) {
    BreakLines(width / _style.Size);
    return Extent() * _style.Size;
}

void TextLayout::Arrange(const Rect& box) {
    _size = FittingSize(box.Size());
    // FittingSize leaves the lines of the last size it tried, which need not be the one it chose.
    BreakLines(box.width / _size);
    if (_style.Ellipsis)
        Cut(box.Size() / _size);

    const Font& font = Fonts::Of(_style.Font);
    const Vec2 align = PointOf(_style.Align);
    // An alignment of 1 puts the text at the top of the box and 0 at the bottom. With a box 100
    // high, 40 of text and 0.5, it starts 30 below the top.
    const float top = box.Max().y - (box.height - Extent().y * _size) * (1 - align.y);
    Vec2 pen(0, top - font.Ascent() * _size);
    _characters.clear();
    for (const Line& line : _lines) {
        pen.x = box.x + (box.width - line.Width * _size) * align.x;
        PlaceLine(line, pen);
        pen.y -= font.LineHeight() * _style.LineSpacing * _size;
    }
}

// Answers false when a word had to be split because it is wider than a line; Fits then rejects the
// size.
bool TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    bool wordsAreWhole = true;
    size_t first = 0, word = 0;
    float width = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        const ShapedGlyph& glyph = _glyphs[i];
        const bool takesRoom = !IsSpace(glyph.Code) && glyph.Advance > 0;
        // Loops because what moves to the new line may still be too wide, and is then split before
        // this glyph. Requiring i > first leaves at least one glyph on each line, however narrow
        // the box. With a width of 5 and glyphs 1 wide, "abc defg" overflows at "e": the line ends
        // after the space with width 3, and the next starts with "d", width 1.
        while (_style.Wrap && takesRoom && i > first && width + glyph.Advance > maxWidth + Tolerance) {
            wordsAreWhole = wordsAreWhole && word > first;
            AddLine(first, word > first ? word : i);
            first = _lines.back().End;
            width = WidthOf(first, i);
        }
        width += glyph.Advance;

        if (glyph.Code == U'\n') {
            // The line break belongs to the line that it ends, so a text that ends in one gets an
            // empty last line.
            AddLine(first, i + 1);
            first = i + 1;
            width = 0;
        } else if (IsSpace(glyph.Code) || (glyph.Code == U'-' && i > first && !IsSpace(_glyphs[i - 1].Code))) {
            // A line may break after a space, or after a hyphen that follows something:
            // "well-known" can part, but the sign of "-5" stays with its figure.
            word = i + 1;
        }
    }
    // Runs even for an empty text, so there is at least one line for Extent and Cut to rely on.
    AddLine(first, _glyphs.size());
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t first, size_t end) {
    _lines.push_back({first, end, WidthOf(first, end)});
}

float TextLayout::WidthOf(size_t first, size_t end) const {
    // Spaces at the end do not count, or they would push aligned lines off their place.
    while (end > first && IsSpace(_glyphs[end - 1].Code))
        --end;
    float width = 0;
    for (size_t i = first; i < end; ++i)
        width += _glyphs[i].Advance;
    return width;
}

Vec2 TextLayout::Extent() const {
    // The first line takes a full line height and only further ones are scaled: three lines of 1.2
    // with a spacing of 1.5 take 1.2 * (1 + 2 * 1.5) = 4.8.
    const float furtherLines = static_cast<float>(_lines.size() - 1);
    return {std::ranges::max(_lines, {}, &Line::Width).Width,
            Fonts::Of(_style.Font).LineHeight() * (1 + furtherLines * _style.LineSpacing)};
}

bool TextLayout::Fits(float size, Vec2 room) {
    return BreakLines(room.x / size) && glm::all(glm::lessThanEqual(Extent(), room / size + Tolerance));
}

float TextLayout::FittingSize(Vec2 room) {
    if (_style.MinSize <= 0 || _style.MinSize >= _style.Size || Fits(_style.Size, room))
        return _style.Size;
    // The smallest size is not tested, so it is returned even when the text does not fit at it.
    // Eight halvings narrow the gap to a 256th: between 10 and 42, to 0.125.
    float fitting = _style.MinSize, tooLarge = _style.Size;
    for (int halving = 0; halving < 8; ++halving) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(size, room) ? fitting : tooLarge) = size;
    }
    return fitting;
}

void TextLayout::Cut(Vec2 roomInFontSizes) {
    const Vec2 room = roomInFontSizes + Tolerance;
    const float lineHeight = Fonts::Of(_style.Font).LineHeight();
    // Solves Extent's height for the number of lines, and keeps at least one. Room of 3 with lines
    // of 1.2 and a spacing of 1 gives 2.5, so two lines.
    const float fittingLines = std::max(1.0f, std::floor(1 + (room.y / lineHeight - 1) / _style.LineSpacing));
    if (fittingLines < static_cast<float>(_lines.size())) {
        _lines.resize(static_cast<size_t>(fittingLines));
        // Marked only if glyphs follow, because PlaceLine reads the glyph at End of a cut line.
        _lines.back().IsCut = _lines.back().End < _glyphs.size();
    }

    for (Line& line : _lines) {
        if (!line.IsCut && line.Width <= room.x)
            continue;
        size_t end = line.First;
        // The ellipsis takes its room first, and glyphs are added while they still fit beside it.
        for (float width = _ellipsis.Advance; end < line.End && width + _glyphs[end].Advance <= room.x; ++end)
            width += _glyphs[end].Advance;
        while (end > line.First && IsSpace(_glyphs[end - 1].Code))
            --end;
        line = {line.First, end, WidthOf(line.First, end) + _ellipsis.Advance, end < _glyphs.size()};
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2& pen) {
    // The ellipsis stands at the text position of the first glyph it replaces.
    if (line.IsCut)
        _ellipsis.TextOffset = _glyphs[line.End].TextOffset;
    const auto count = static_cast<int32_t>(line.End - line.First + (line.IsCut ? 1 : 0));
    const auto glyphAt = [&](int32_t i) -> const ShapedGlyph& {
        return static_cast<size_t>(i) < line.End - line.First ? _glyphs[line.First + static_cast<size_t>(i)]
                                                              : _ellipsis;
    };
    _levels.clear();
    for (int32_t i = 0; i < count; ++i)
        _levels.push_back(glyphAt(i).Level);
    // Lines that read wholly left to right are already in drawing order.
    if (std::ranges::all_of(_levels, [](uint8_t level) { return level == 0; })) {
        for (int32_t i = 0; i < count; ++i)
            Place(glyphAt(i), pen);
        return;
    }
    // The glyphs of a right-to-left run are kept in the order of the text, so that reversing the runs that read right
    // to left gives back the order in which the shaper drew them.
    _drawingOrder.resize(static_cast<size_t>(count));
    // The ellipsis comes last in the order of the text with the paragraph's level, so in a
    // right-to-left paragraph it is drawn at the left end.
    ubidi_reorderVisual(_levels.data(), count, _drawingOrder.data());
    for (const int32_t i : _drawingOrder)
        Place(glyphAt(i), pen);
}

void TextLayout::Place(const ShapedGlyph& glyph, Vec2& pen) {
    const Vec2 origin = pen + glyph.Offset * _size;
    const Vec2 min = origin + glyph.Ink.Min() * _size, max = origin + glyph.Ink.Max() * _size;
    // Glyphs without ink, such as spaces, are kept but marked invisible, so characters still cover
    // them.
    _characters.push_back({.Code = glyph.Code,
                           .TextOffset = glyph.TextOffset,
                           .Font = glyph.Font,
                           .Glyph = glyph.Id,
                           .IsVisible = min.x < max.x && min.y < max.y,
                           .Origin = origin,
                           .Advance = glyph.Advance * _size,
                           .Ink = Rect::FromCorners(min, max),
                           .Corners = Rect::FromCorners(min, max).Corners()});
    pen.x += glyph.Advance * _size;
}

} // namespace QuillfenGames

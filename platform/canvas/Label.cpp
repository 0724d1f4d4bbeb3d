/*
 * Prepares text in two cached stages, shaping it and then arranging it in the rectangle. Changes
 * only mark the stages as stale, and drawing or measuring brings up to date what it needs.
 */
#include "platform/canvas/Label.h"

namespace QuillfenGames {

Label::Label() {
    SetColor(DefaultInk);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _style.Font);
    fields("size", _style.Size);
    fields("minSize", _style.MinSize);
    fields("align", _style.Align);
    fields("lineSpacing", _style.LineSpacing);
    fields("wrap", _style.Wrap);
    fields("ellipsis", _style.Ellipsis);
    fields("tabular", _style.TabularFigures);
    if (_style.Size <= 0 || _style.LineSpacing <= 0)
        fields.Source().Fail("size and lineSpacing must be above 0");
}

void Label::Draw(const Painting& painting) {
    if (Color().a > 0)
        _painter.Draw(painting.List, painting.Space, Arranged(), painting.Faded(Color()), painting.SnapsToPixels);
}

LayoutSize Label::Measure(Axis axis) {
    // The width is measured without a limit, but the height depends on where lines wrap, so the
    // rectangle's width must be settled first.
    return {.Preferred = Shaped().Measure(axis == Horizontal ? INFINITY : Rectangle().Size().x)[axis]};
}

void Label::SetText(std::string_view text) {
    // Lets callers set the same text every frame without a new layout.
    if (text == _text)
        return;
    _text = text;
    Invalidate();
}

void Label::Invalidate() {
    _isShaped = false;
    RebuildGeometry();
    Layout::MarkDirty(Object());
}

TextLayout& Label::Shaped() {
    if (!_isShaped)
        _layout.SetText(_text, _style);
    _isShaped = true;
    return _layout;
}

TextLayout& Label::Arranged() {
    const Rect area = Rectangle().LocalRect();
    // An empty optional differs from every rectangle, so RebuildGeometry forces this even when the
    // area is unchanged.
    if (_arrangedIn != area)
        Shaped().Arrange(area);
    _arrangedIn = area;
    return _layout;
}

} // namespace QuillfenGames

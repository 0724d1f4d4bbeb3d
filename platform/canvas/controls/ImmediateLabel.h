#pragma once

#include "platform/text/TextPainter.h"

namespace QuillfenGames {

/// A line of text on a plain box at the screen's top left, drawn straight into the frame without a canvas.
class ImmediateLabel {
public:
    struct Style {
        /// In pixels.
        float FontSize = 24;
        Color Text, Background;
    };

    explicit ImmediateLabel(Style style) : _style(style) {}

    /// For a ScreenDrawable to call.
    void Draw(DrawList& list, std::string_view text) {
        if (text != _text) {
            _text = text;
            _layout.SetText(text, {.Size = _style.FontSize, .TabularFigures = true});
        }
        const Vec2 size = _layout.Measure(INFINITY);
        const Rect box{0, static_cast<float>(list.Size().y) - size.y, size.x, size.y};
        _layout.Arrange(box);
        list.AddRect({}, box, _style.Background);
        _painter.Draw(list, {}, _layout, _style.Text, true);
    }

private:
    Style _style;
    std::string _text;
    TextLayout _layout;
    TextPainter _painter;
};

} // namespace QuillfenGames

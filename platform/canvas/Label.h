#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/text/TextPainter.h"

namespace QuillfenGames {

/// Plain text in a rectangle: nothing in it is markup.
///
///     Label: {text: Levels, font: ExtraBold, size: 48, align: Left, minSize: 24, ellipsis: true}
class Label final : public Graphic, public ILayoutElement {
public:
    Label();

    void Describe(Fields& fields) override;
    void Draw(const Painting& painting) override;
    LayoutSize Measure(Axis axis) override;

    const std::string& Text() const { return _text; }
    /// Allocates nothing for a short text, or for one no longer than an earlier one.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }

    /// In the rectangle's own space. Changes to their corners are drawn until the text, the style or the rectangle
    /// changes, or RebuildGeometry is called.
    std::span<TextCharacter> Characters() { return Arranged().Characters(); }
    void RebuildGeometry() { _arrangedIn.reset(); }

private:
    void OnEnabled() override { Layout::MarkDirty(Object()); }
    void OnDisabled() override { Layout::MarkDirty(Object()); }

    void Invalidate();
    TextLayout& Shaped();
    TextLayout& Arranged();

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    TextPainter _painter;
    bool _isShaped = false;
    std::optional<Rect> _arrangedIn;
};

} // namespace QuillfenGames

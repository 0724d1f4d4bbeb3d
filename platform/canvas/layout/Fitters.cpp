/*
 * Sizes a rectangle from its content or by a ratio of width to height. Layout calls Fit for the
 * horizontal axis and then the vertical, each time before the object's groups and children are
 * arranged. AspectRatioFitter also reports its dependent side as a wish, so that a parent can
 * leave room for it.
 */
#include "platform/canvas/layout/Fitters.h"

namespace QuillfenGames {

void ContentSizeFitter::Describe(Fields& fields) {
    fields("width", _fits[Horizontal]);
    fields("height", _fits[Vertical]);
}

void ContentSizeFitter::Fit(Axis axis) {
    if (Fits(axis))
        Rectangle().SetSizeAlong(axis, Layout::Measure(Object(), axis).Preferred);
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("aspectRatio", _aspectRatio);
    if (_aspectRatio <= 0)
        fields.Source().Fail("aspectRatio must be above 0");
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // NaN already fails the first test; the second keeps out infinity.
    if (ratio > 0 && std::isfinite(ratio))
        Change(_aspectRatio, ratio);
}

LayoutSize AspectRatioFitter::Measure(Axis axis) {
    const Vec2 size = Rectangle().Size();
    // Only the dependent side is asked for: a width of 300 at ratio 2 asks for a height of 150.
    if (_mode == Mode::WidthControlsHeight && axis == Vertical)
        return {size.x / _aspectRatio, size.x / _aspectRatio};
    if (_mode == Mode::HeightControlsWidth && axis == Horizontal)
        return {size.y * _aspectRatio, size.y * _aspectRatio};
    return {};
}

void AspectRatioFitter::Fit(Axis axis) {
    UIRect& rect = Rectangle();
    const Vec2 before = rect.Size();
    if (_mode == Mode::WidthControlsHeight) {
        rect.SetSizeAlong(Vertical, before.x / _aspectRatio);
    } else if (_mode == Mode::HeightControlsWidth) {
        rect.SetSizeAlong(Horizontal, before.y * _aspectRatio);
    } else if (const UIRect* parent = rect.Parent()) {
        // A parent of 400 by 100 at ratio 2 gives the widths 400 and 200: 200 by 100 fits inside,
        // 400 by 200 envelops.
        const auto [inside, around] = std::minmax({parent->Size().x, parent->Size().y * _aspectRatio});
        const float width = _mode == Mode::FitInParent ? inside : around;
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetAnchoredPosition(Vec2(0));
        rect.SetSize({width, width / _aspectRatio});
    }
    // The widths beneath were settled before this one was known.
    if (axis == Vertical && std::abs(rect.Size().x - before.x) > 0.01f)
        MarkDirty();
}

} // namespace QuillfenGames

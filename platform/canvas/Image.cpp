/*
 * Draws a sprite, a disc or a box, whole or in part. DrawWhole picks the shape, with a sprite
 * taking precedence over the round flag, and draws into whichever list it is given. A full image
 * goes straight into the frame's list, while a partly filled one goes into a scratch list first
 * and is cut down from there. The outline and the shadow apply to the disc and the box but not to
 * a sprite.
 */
#include "platform/canvas/Image.h"

#include "platform/canvas/Canvases.h"

namespace QuillfenGames {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    // Without an overlap both corners are clamped into `a`, which gives an empty rectangle rather
    // than one of negative size.
    const Vec2 min = glm::clamp(b.Min(), a.Min(), a.Max());
    return Rect::FromCorners(min, glm::clamp(b.Max(), min, a.Max()));
}

/// What is left of `area` around `hole`, in pieces that do not overlap, so that it fades evenly.
void AddAround(const Painting& painting, const Rect& area, const Rect& hole, Color color) {
    const Rect inner = Intersection(area, hole);
    // Two strips of full width, then the two sides between them. For a 100x50 box with an outline
    // of 3, these are 100x3 twice and 3x44 twice.
    for (const Rect& piece : {Rect::FromCorners(area.Min(), {area.Max().x, inner.y}),
                              Rect::FromCorners({area.x, inner.Max().y}, area.Max()),
                              Rect::FromCorners({area.x, inner.y}, {inner.x, inner.Max().y}),
                              Rect::FromCorners({inner.Max().x, inner.y}, {area.Max().x, inner.Max().y})}) {
        if (piece.width > 0 && piece.height > 0)
            painting.List.AddRect(painting.Space, piece, color);
    }
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("sliced", _sliced);
    fields("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    fields("preserveAspect", _preserveAspect);
    fields("fillMethod", _fillMethod);
    fields("fillAmount", _fillAmount);
    fields("round", _round);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
    fields("shadow", _shadow);
    // DrawSprite divides by it.
    if (_pixelsPerUnitMultiplier <= 0)
        fields.Source().Fail("pixelsPerUnitMultiplier must be above 0");
}

void Image::Draw(const Painting& painting) {
    const Rect& area = Rectangle().LocalRect();
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0)
        return;
    if (_fillAmount >= 1)
        return DrawWhole(painting);

    // The list is shared with other graphics, so it is filled and used up within this call. It
    // takes over the frame's view because snapping to pixels depends on it.
    DrawList& whole = Canvases::ScratchList();
    whole.Begin(painting.List.Size(), {});
    whole.Reset(painting.List.View(), Stencil::Ignore);
    DrawWhole({whole, painting.Space, painting.Alpha, painting.SnapsToPixels});
    AddPartialFill(painting.List, whole, painting.Space, area, _fillMethod, _fillAmount);
}

void Image::DrawWhole(const Painting& painting) const {
    if (_sprite)
        DrawSprite(painting);
    else if (_round)
        DrawDisc(painting);
    else
        DrawBox(painting);
}

void Image::DrawSprite(const Painting& painting) const {
    Rect area = Rectangle().LocalRect();
    const QuillfenGames::Color color = painting.Faded(Color());
    if (_sliced) {
        // A multiplier of 2 turns the scale of 100 into 50, for borders half as thick.
        const float borderScale = Canvas::UnitsPerWorldUnit / _pixelsPerUnitMultiplier;
        return _sprite->DrawSliced(painting.List, painting.Space, painting.Snapped(area), color, borderScale);
    }
    if (_preserveAspect) {
        const Vec2 natural = _sprite->Bounds().Size();
        // The smaller ratio keeps the whole sprite inside: one of 2x1 in a 100x100 area has ratios
        // of 50 and 100, and is drawn at 100x50 in the middle.
        area = Rect::Around(area.Center(), natural * std::min(area.width / natural.x, area.height / natural.y));
    }
    _sprite->Draw(painting.List, painting.Space, area, color);
}

void Image::DrawBox(const Painting& painting) const {
    const Rect area = painting.Snapped(Rectangle().LocalRect());
    // An outline of more than half the box leaves an inside of size 0, and the outline then fills
    // the whole area.
    const Rect inside = Rect::Around(area.Center(), glm::max(area.Size() - 2 * painting.Snapped(_outline), Vec2(0)));
    if (_shadow != Vec2(0)) {
        const Vec2 offset(painting.Snapped(_shadow.x), painting.Snapped(_shadow.y));
        // Leaves out the part of the shadow behind the box, which would otherwise show through a
        // faded or transparent fill.
        AddAround(painting, Rect::Around(area.Center() + offset, area.Size()), area, LineColor(painting));
    }
    if (_outline > 0)
        AddAround(painting, area, inside, LineColor(painting));
    if (Color().a > 0)
        painting.List.AddRect(painting.Space, inside, painting.Faded(Color()));
}

void Image::DrawDisc(const Painting& painting) const {
    const Rect& area = Rectangle().LocalRect();
    const float radius = std::min(area.width, area.height) / 2;
    // With a radius of 20 and an outline of 4 this is 16, and the fill goes out to 18. An outline
    // as wide as the radius gives 0, which makes the ring a full disc.
    const float inside = std::max(radius - painting.Snapped(_outline), 0.0f);
    const auto at = [&](Vec2 center) { return painting.Space * Affine{.Origin = center}; };
    if (_shadow != Vec2(0))
        painting.List.AddArc(at(area.Center() + _shadow), {radius}, LineColor(painting));
    // The fill reaches under the outline, since the two are not cut into the same segments.
    painting.List.AddArc(at(area.Center()), {(radius + inside) / 2}, painting.Faded(Color()));
    if (_outline > 0)
        painting.List.AddArc(at(area.Center()), {radius, inside}, LineColor(painting));
}

} // namespace QuillfenGames

/*
 * Rounds rectangles and lengths to whole pixels by converting them to pixels and back.
 */
#include "platform/canvas/Graphic.h"

namespace QuillfenGames {

Rect Painting::Snapped(const Rect& area) const {
    const Affine toPixels = List.View() * Space;
    // A turned or skewed box has no edges along the pixel rows to round.
    if (!SnapsToPixels || toPixels.X.y != 0 || toPixels.Y.x != 0)
        return area;
    // Off the exact half, where rounding errors would send the edges of equal boxes different ways.
    const auto snap = [&](Vec2 point) { return toPixels.Inverse().Point(glm::floor(toPixels.Point(point) + 0.51f)); };
    return Rect::FromCorners(snap(area.Min()), snap(area.Max()));
}

float Painting::Snapped(float length) const {
    const float pixelsPerUnit = List.PixelsPerUnit(Space);
    if (!SnapsToPixels || length == 0 || pixelsPerUnit == 0)
        return length;
    // At 1.5 pixels per unit, a length of 3 is 4.5 pixels, which round to 5 and come back as 3.33.
    // The sign is put back at the end, since a shadow's offset may be negative.
    return std::copysign(std::max(1.0f, std::round(std::abs(length) * pixelsPerUnit)) / pixelsPerUnit, length);
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
    fields.Operation("SetColor", this, &Graphic::SetColor);
}

} // namespace QuillfenGames

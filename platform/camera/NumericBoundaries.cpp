/*
 * Confines a view's centre one axis at a time, so a view too wide for the bounds can still move
 * vertically.
 */
#include "platform/camera/NumericBoundaries.h"

namespace QuillfenGames {
namespace {

float ConfineAlongAxis(float center, float halfView, float min, float max) {
    // From -10 to 10, a half view of 4 allows centres from -6 to 6.
    return min + halfView < max - halfView ? std::clamp(center, min + halfView, max - halfView) : (min + max) * 0.5f;
}

} // namespace

void NumericBoundaries::Describe(Fields& fields) {
    fields("Left", Left);
    fields("Right", Right);
    fields("Bottom", Bottom);
    fields("Top", Top);
}

Vec2 NumericBoundaries::Confine(Vec2 center, Vec2 halfView) const {
    return {ConfineAlongAxis(center.x, halfView.x, Left, Right), ConfineAlongAxis(center.y, halfView.y, Bottom, Top)};
}

} // namespace QuillfenGames

#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace QuillfenGames {

/// The smallest upright rectangle around the points; empty for none.
Rect BoundsOf(std::span<const Vec2> points);

/// Three indices to a triangle that together fill a closed outline of either winding, concave or not.
/// Throws unless the outline encloses an area without crossing itself.
std::vector<int> Triangulate(std::span<const Vec2> outline);

} // namespace QuillfenGames

#pragma once

#include "platform/base/Math.h"

namespace QuillfenGames {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PointOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

} // namespace QuillfenGames

#pragma once

#include "platform/base/Math.h"

#include <limits>

namespace QuillfenGames::Core {

namespace MathUtilities {

/// From the first range into the second, without clamping.
inline float Remap(float value, float low1, float high1, float low2, float high2) {
    return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

} // namespace MathUtilities

namespace Vector2Utilities {

/// Where the endless lines p1p2 and p3p4 cross; minus infinity in both components if they are parallel.
inline Vec2 GetIntersectionPoint(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // a and b are proportional to the signed distances of p1 and p2 from the second line.
    const float a = Cross(p1 - p3, p4 - p3);
    const float b = Cross(p2 - p3, p4 - p3);
    return a - b != 0 ? (p2 * a - p1 * b) / (a - b) : Vec2(-std::numeric_limits<float>::infinity());
}

} // namespace Vector2Utilities

} // namespace QuillfenGames::Core

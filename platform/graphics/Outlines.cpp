/*
 * Measures outlines and cuts them into triangles by clipping ears: corners whose triangle holds no
 * other point of the outline. Triangulate refuses outlines without area or with crossing edges,
 * and brings the rest into counter-clockwise order, on which the tests of Turn's sign in IsEar
 * depend.
 */
#include "platform/graphics/Outlines.h"

#include <numeric>
#include <stdexcept>

namespace QuillfenGames {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

bool CrossesItself(std::span<const Vec2> outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        for (size_t j = i + 2; j < outline.size(); ++j) {
            const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % outline.size()];
            // Two edges cross when the ends of each lie on opposite sides of the other, which
            // makes both products negative. Edges that merely touch give 0 and pass. The test a !=
            // d skips the first and last edge, which share a corner.
            if (a != d && Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0)
                return true;
        }
    }
    return false;
}

/// Whether the corner at b of a counter-clockwise outline can be cut off.
bool IsEar(std::span<const Vec2> outline, std::span<const int> remaining, Vec2 a, Vec2 b, Vec2 c) {
    const auto isInside = [&](int index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // A corner on a straight line may always go, as it takes no area with it.
    return Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(remaining, isInside));
}

} // namespace

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty())
        return {};
    Vec2 min = points.front(), max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
    float area = 0;
    // Adds up twice the signed area, positive for counter-clockwise: the unit square from the
    // origin gives 0 + 1 + 1 + 0 = 2.
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area == 0 || CrossesItself(outline))
        throw std::invalid_argument("An outline must enclose an area without crossing itself.");

    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (area < 0)
        std::ranges::reverse(remaining);

    std::vector<int> triangles;
    // An outline always has an ear, unless rounding has left only a sliver.
    for (size_t tried = 0; remaining.size() >= 3 && tried < remaining.size(); ++tried) {
        const int a = remaining[0], b = remaining[1], c = remaining[2];
        if (IsEar(outline, remaining, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            // Cuts off b. The rotation below then moves a to the back, so the next corner is tried
            // even when this one was no ear.
            remaining.erase(remaining.begin() + 1);
            tried = 0;
        }
        std::ranges::rotate(remaining, remaining.begin() + 1);
    }
    return triangles;
}

} // namespace QuillfenGames

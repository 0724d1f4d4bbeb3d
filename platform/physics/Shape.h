#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace QuillfenGames {

/// A collider's area in the world: a circle, or closed paths. Paths fill by the even-odd rule, so one that lies inside
/// another is a hole, whichever way they wind. Rebuilding a shape reuses its memory.
class Shape {
public:
    void Clear();

    /// A circle that the transform stretches becomes a polygon just inside the ellipse.
    void SetCircle(Vec2 center, float radius, const Affine& toWorld);
    /// Adds nothing for fewer than three points.
    void AddPath(std::span<const Vec2> points, const Affine& toWorld);

    bool IsEmpty() const { return _radius <= 0 && _edges.empty(); }
    Rect Bounds() const { return Rect::FromCorners(_min, _max); }

    /// Exact: touching counts, the smallest gap does not.
    bool Overlaps(const Shape& other) const;

private:
    struct Edge {
        Vec2 From, To;
    };

    bool Encloses(Vec2 point) const;
    bool PathsTouchCircle(Vec2 center, float radius) const;
    bool EdgesMeet(const Shape& other) const;
    bool EnclosesAPathOf(const Shape& other) const;

    Vec2 _center{0};
    float _radius = 0;
    std::vector<Edge> _edges;
    std::vector<Vec2> _pathStarts;
    Vec2 _min{0}, _max{0};
};

} // namespace QuillfenGames

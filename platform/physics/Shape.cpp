/*
 * Builds world-space outlines from circles and point paths and decides whether two of them
 * overlap. SetCircle fills the center and radius, or falls back on AddPath, which fills the edge
 * list; both keep the bounding box up to date. Overlaps compares the boxes first, then picks its
 * test by which shapes are circles. AddPath adds to what is there, so a new set of paths needs
 * Clear first.
 */
#include "platform/physics/Shape.h"

#include <array>

namespace QuillfenGames {
namespace {

/// Keeps the polygon within 0.2 % of the ellipse.
constexpr int EllipsePoints = 48;

bool RangesMeet(Vec2 minA, Vec2 maxA, Vec2 minB, Vec2 maxB) {
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y;
}

/// Whether c and d are not both on the same side of the line through a and b.
bool Straddles(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // A point on the line gives 0, which passes both comparisons below, so touching counts.
    const float sideOfC = Cross(b - a, c - a);
    const float sideOfD = Cross(b - a, d - a);
    return std::min(sideOfC, sideOfD) <= 0 && std::max(sideOfC, sideOfD) >= 0;
}

float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

} // namespace

void Shape::Clear() {
    // _min and _max keep their old values: Overlaps checks for emptiness before reading them, and
    // the first path added sets them anew.
    _radius = 0;
    _edges.clear();
    _pathStarts.clear();
}

void Shape::SetCircle(Vec2 center, float radius, const Affine& toWorld) {
    Clear();
    if (radius <= 0)
        return;
    const float scaleX = SquaredLength(toWorld.X), scaleY = SquaredLength(toWorld.Y);
    // Zero while the transformed axes stay equally long and perpendicular. Scaling both by 2 gives
    // |4 - 4| = 0, a circle; scaling by 2 and 1 gives |4 - 1| = 3, a polygon.
    const float distortion = std::abs(scaleX - scaleY) + std::abs(glm::dot(toWorld.X, toWorld.Y));
    if (distortion <= 0.0001f * scaleX) {
        _center = toWorld.Point(center);
        _radius = radius * std::sqrt(scaleX);
        _min = _center - _radius;
        _max = _center + _radius;
        return;
    }
    std::array<Vec2, EllipsePoints> points;
    for (int i = 0; i < EllipsePoints; ++i)
        points[i] = center + Direction(360.0f * i / EllipsePoints) * radius;
    AddPath(points, toWorld);
}

void Shape::AddPath(std::span<const Vec2> points, const Affine& toWorld) {
    if (points.size() < 3)
        return;
    // Starting from the last point closes the path, so four corners give four edges.
    Vec2 from = toWorld.Point(points.back());
    // The first path starts the box afresh; later ones widen it.
    if (_edges.empty())
        _min = _max = from;
    _pathStarts.push_back(from);
    for (Vec2 point : points) {
        const Vec2 to = toWorld.Point(point);
        _edges.push_back({from, to});
        _min = glm::min(_min, to);
        _max = glm::max(_max, to);
        from = to;
    }
}

// Where no outlines meet, each path lies wholly inside or wholly outside the other shape, and one point tells which.
bool Shape::Overlaps(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty() || !RangesMeet(_min, _max, other._min, other._max))
        return false;
    if (_radius > 0 && other._radius > 0)
        return glm::distance(_center, other._center) <= _radius + other._radius;
    if (_radius > 0)
        return other.PathsTouchCircle(_center, _radius);
    if (other._radius > 0)
        return PathsTouchCircle(other._center, other._radius);
    return EdgesMeet(other) || EnclosesAPathOf(other) || other.EnclosesAPathOf(*this);
}

// Counts the edges that a ray to the right crosses.
bool Shape::Encloses(Vec2 point) const {
    bool inside = false;
    for (const auto& [from, to] : _edges) {
        // Counting one end of the height range but not the other keeps a corner level with the
        // point from being counted twice, and skips horizontal edges. The cross product changes
        // sign with the edge's direction, hence the comparison with to.y > from.y.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
    }
    return inside;
}

bool Shape::PathsTouchCircle(Vec2 center, float radius) const {
    const auto isWithinReach = [&](const Edge& edge) {
        const Vec2 along = edge.To - edge.From;
        const float length = SquaredLength(along);
        // Two equal points in a row make an edge without length, which is measured from its start
        // to avoid dividing by zero.
        const float nearest = length > 0 ? Clamp01(glm::dot(center - edge.From, along) / length) : 0;
        return SquaredLength(edge.From + along * nearest - center) <= radius * radius;
    };
    // Encloses catches a circle that lies wholly inside without reaching an edge; in a hole it
    // answers false.
    return std::ranges::any_of(_edges, isWithinReach) || Encloses(center);
}

bool Shape::EdgesMeet(const Shape& other) const {
    for (const auto& [a, b] : _edges) {
        const Vec2 min = glm::min(a, b), max = glm::max(a, b);
        if (!RangesMeet(min, max, other._min, other._max))
            continue;
        // Comparing the ranges first also settles edges that lie on one line.
        for (const auto& [c, d] : other._edges) {
            if (RangesMeet(min, max, glm::min(c, d), glm::max(c, d)) && Straddles(a, b, c, d) && Straddles(c, d, a, b))
                return true;
        }
    }
    return false;
}

bool Shape::EnclosesAPathOf(const Shape& other) const {
    return std::ranges::any_of(other._pathStarts, [this](Vec2 point) { return Encloses(point); });
}

} // namespace QuillfenGames

/*
 * Turns colliders into closed outlines in world space and samples the signed distance to them on a
 * regular grid. Each added collider lowers the samples within its reach, so the grid ends up
 * holding the distance to the nearest one. Lookups then blend four samples instead of visiting any
 * outline, which keeps them cheap however many colliders were added.
 */
#include "tools/levels/DistanceField.h"

#include "platform/physics/Colliders.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Outline = std::vector<std::vector<Vec2>>;

/// In the world.
Outline OutlineOf(const Collider& collider) {
    Outline outline(1);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            outline[0].push_back(corner * box->Size() / 2.0f);
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        // Corners every 5 degrees make 72 sides, which cut inside the true circle by at most about
        // a thousandth of its radius.
        for (int degrees = 0; degrees < 360; degrees += 5)
            outline[0].push_back(Direction(static_cast<float>(degrees)) * circle->Radius());
    } else {
        outline = dynamic_cast<const PolygonCollider&>(collider).Paths();
    }
    for (auto& path : outline) {
        for (Vec2& point : path)
            point = collider.Object().LocalToWorld().Point(point + collider.Offset());
    }
    return outline;
}

float SignedDistance(Vec2 point, const Outline& outline) {
    float distance = DistanceField::Far;
    bool inside = false;
    for (const auto& path : outline) {
        for (size_t i = 0, before = path.size() - 1; i < path.size(); before = i++) {
            const Vec2 a = path[before], b = path[i];
            distance = std::min(distance, DistanceToSegment(point, a, b));
            // Each edge crossed to the right of the point flips the side, over all paths together,
            // so a path within another is a hole. The first test also rules out level edges, for
            // which the division would be by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

} // namespace

// A width of 1 gives 10 + 2 = 12 samples, so a point on the far edge still has a neighbour to
// blend with.
DistanceField::DistanceField(const Rect& area)
    : _origin(area.Min()),
      _size(glm::ivec2(area.Size() / Cell) + 2),
      _distances(static_cast<size_t>(_size.x) * _size.y, Far) {}

Rect DistanceField::ReachOf(const Collider& collider) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const auto& path : OutlineOf(collider)) {
        for (const Vec2 point : path) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCorners(min - Far, max + Far);
}

void DistanceField::Add(const Collider& collider) {
    const Outline outline = OutlineOf(collider);
    const Rect reach = ReachOf(collider);
    // Clamping to the grid lets a collider reach past the area; if it lies wholly beyond the far
    // side, the loops do not run.
    const glm::ivec2 first = glm::max(glm::ivec2((reach.Min() - _origin) / Cell), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((reach.Max() - _origin) / Cell), _size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            float& distance = _distances[y * _size.x + x];
            distance = std::min(distance, SignedDistance(_origin + Vec2(x, y) * Cell, outline));
        }
    }
}

float DistanceField::At(Vec2 point) const {
    const Vec2 place = (point - _origin) * (1 / Cell);
    const glm::ivec2 cell(place);
    // The sign is tested before rounding, since the cast rounds towards zero and would put -0.5 in
    // cell 0.
    if (place.x < 0 || place.y < 0 || cell.x >= _size.x - 1 || cell.y >= _size.y - 1)
        return Far;
    const Vec2 part = place - Vec2(cell);
    const float* below = &_distances[cell.y * _size.x + cell.x];
    const float* above = below + _size.x;
    return Lerp(Lerp(below[0], below[1], part.x), Lerp(above[0], above[1], part.x), part.y);
}

} // namespace QuillfenGames::VeltrimPlok

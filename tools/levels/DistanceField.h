#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace QuillfenGames {
class Collider;
}

namespace QuillfenGames::VeltrimPlok {

/// How far each point of an area is from the nearest of some colliders, sampled on a grid. Negative inside them.
class DistanceField {
public:
    /// Distances are cut off here, which is beyond the character's reach.
    static constexpr float Far = 2.5f;

    /// Empty: everything is far.
    explicit DistanceField(const Rect& area);

    /// The area within which the collider, as it stands now, is less than far.
    static Rect ReachOf(const Collider& collider);

    void Add(const Collider& collider);
    float At(Vec2 point) const;

private:
    static constexpr float Cell = 0.1f;

    Vec2 _origin;
    glm::ivec2 _size;
    std::vector<float> _distances;
};

inline float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return glm::distance(point,
                         a + along * Clamp01(glm::dot(point - a, along) / std::max(glm::dot(along, along), 1e-12f)));
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <span>
#include <string_view>

// Each With gives a copy in which the named components are replaced: With(vector, {.y = 0}).
// Each FromString reads "(1, 2.5, 3)", with or without the parentheses, and throws on anything else.
namespace QuillfenGames::Core {

namespace Vector2Extensions {

struct Components {
    std::optional<float> x, y;
};

inline Vec2 With(Vec2 vector, Components with) {
    return {with.x.value_or(vector.x), with.y.value_or(vector.y)};
}

} // namespace Vector2Extensions

namespace Vector3Extensions {

struct Components {
    std::optional<float> x, y, z;
};

inline Vec3 With(Vec3 vector, Components with) {
    return {with.x.value_or(vector.x), with.y.value_or(vector.y), with.z.value_or(vector.z)};
}

Vec3 FromString(std::string_view text);
/// Zero for an empty list.
Vec3 GetMeanVector(std::span<const Vec3> list);

} // namespace Vector3Extensions

namespace QuaternionExtensions {

/// In the order x, y, z, w.
glm::quat FromString(std::string_view text);

} // namespace QuaternionExtensions

namespace ColorExtensions {

struct Channels {
    std::optional<float> r, g, b, a;
};

inline Color With(Color color, Channels with) {
    return {with.r.value_or(color.r), with.g.value_or(color.g), with.b.value_or(color.b), with.a.value_or(color.a)};
}

} // namespace ColorExtensions

} // namespace QuillfenGames::Core

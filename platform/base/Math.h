#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

// y points up. Angles are in degrees and turn counter-clockwise.
namespace QuillfenGames {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: t outside 0 to 1 extrapolates.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec2(0);
}

inline Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

inline Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 x = Direction(degrees);
    return {x.x * vector.x - x.y * vector.y, x.y * vector.x + x.x * vector.y};
}

/// The same direction as an angle from -180 to 180.
inline float WrappedAngle(float degrees) {
    return std::remainder(degrees, 360.0f);
}

/// An upright rectangle, given by its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> Corners() const { return {Min(), Vec2(Max().x, y), Max(), Vec2(x, Max().y)}; }

    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    bool Overlaps(const Rect& other) const {
        return x <= other.Max().x && other.x <= Max().x && y <= other.Max().y && other.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 x = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {x * scale.x, Vec2(-x.y, x.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(X * rect.width) + glm::abs(Y * rect.height));
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }

    /// A space scaled to nothing has no inverse; it maps everything to its origin.
    Affine Inverse() const {
        const float determinant = Cross(X, Y);
        if (determinant == 0)
            return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant, Vec2(0)};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};

} // namespace QuillfenGames

/*
 * Defines the box, circle and polygon areas in their objects' own space. Setters only store the
 * value and call NoteChanged; BuildShape later passes the outline and the transform to the shape.
 */
#include "platform/physics/Colliders.h"

namespace QuillfenGames {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("_size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    NoteChanged();
}

void BoxCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    const Vec2 half = _size * 0.5f;
    // Size (2, 1) gives corners from (-1, -0.5) to (1, 0.5), in order around the box. Without
    // width or height no path is added, and an empty shape touches nothing.
    if (half.x != 0 && half.y != 0)
        shape.AddPath(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, toWorld);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("_radius", _radius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    NoteChanged();
}

void CircleCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    shape.SetCircle(Vec2(0), _radius, toWorld);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("_paths", _paths);
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    _paths = std::move(paths);
    NoteChanged();
}

void PolygonCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    for (const Path& path : _paths)
        shape.AddPath(path, toWorld);
}

} // namespace QuillfenGames

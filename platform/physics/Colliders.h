#pragma once

#include "platform/physics/Collider.h"

namespace QuillfenGames {

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    Vec2 _size{1};
};

/// Under an uneven scale it is the ellipse that a picture of it would show.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    float _radius = 0.5f;
};

/// Closed paths of any form. A path inside another is a hole.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    void Describe(Fields& fields) override;

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths);

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    std::vector<Path> _paths;
};

} // namespace QuillfenGames

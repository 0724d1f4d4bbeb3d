#pragma once

#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Colliders.h"

namespace QuillfenGames::VeltrimPlok {

/// Builds a regular polygon, a ring or a segment of either for the MeshRenderer on its object, and fits the object's
/// collider to it. The drawing operations take their rotation in turns.
class PolygonGenerator final : public Component {
public:
    /// What UpdateCollider gives the object. A Custom collider is never touched.
    enum class ColliderType { None, Circle, Polygon, Custom };

    void Describe(Fields& fields) override;

    float RotationNormalized() const { return _rotation / 360; }
    float SegmentNormalized() const { return _segment / 360; }
    bool IsSegment() const { return _segment < 360; }
    /// Despite the name, the inner radius.
    float EdgeThickness() const { return _radius - _edgeThickness; }
    bool EdgeThicknessIsBiggerThanRadius() const { return _radius <= _edgeThickness && !_isFilled; }
    bool ShowButtCapOption() const { return IsSegment() && !_isFilled; }

    /// Leaves the colliders as they are.
    void SetPolygon(bool isFilled, int polygonSides, float radius, float edgeThickness);
    void SetColor(Color color);

    /// Brings the colour, the mesh and the colliders that the object has up to date.
    void Setup();
    void UpdateColor() { Object().Get<MeshRenderer>().SetMaterialColor(_color); }
    void InstantiateMesh() { Object().Get<MeshRenderer>().SetMesh({}); }
    void ApplyMesh() { Object().Get<MeshRenderer>().SetMesh({_polygonPoints, _polygonTriangles}); }

    void DrawPolygon();
    /// A segment is cut off along a chord.
    void DrawFilled(int sides, float radius, float rotation, Vec2 scale);
    /// The ring is as wide as the edge thickness, whatever the inner radius.
    void DrawHollow(int sides, float outerRadius, float innerRadius, float rotation, Vec2 scale);

    /// Counter-clockwise, and none for fewer than three sides. The scale counts squared.
    static std::vector<Vec2> GetCircumferencePoints(int sides, float radius, float rotation, Vec2 scale);
    static std::vector<int> DrawFilledTriangles(std::span<const Vec2> points);
    /// For the outer points followed by as many inner ones.
    static std::vector<int> DrawHollowTriangles(std::span<const Vec2> points, bool isSegment);

    void UpdateCollider();
    void RemoveAllColliders();
    void AddCircleCollider();
    void AddPolygonCollider();

private:
    void Start() override;

    /// Drops the points beyond the segment, but keeps at least that many.
    void CutToSegment(std::vector<Vec2>& points, size_t fewest) const;
    void FitToRadius(CircleCollider& collider) const;

    std::vector<Vec2> _polygonPoints;
    std::vector<int> _polygonTriangles;
    Color _color;
    /// The angle of the first vertex.
    float _rotation = 45;
    Vec2 _scale{1};
    int _polygonSides = 0;
    bool _isFilled = false;
    float _radius = 2;
    float _edgeThickness = 0.5f;
    /// How many degrees of the outline remain.
    float _segment = 360;
    /// Square ends for a segment of a ring.
    bool _buttCap = false;
    ColliderType _colliderType = ColliderType::None;
    /// Added to the radius of a circle collider.
    float _radiusOffset = 0;
};

} // namespace QuillfenGames::VeltrimPlok

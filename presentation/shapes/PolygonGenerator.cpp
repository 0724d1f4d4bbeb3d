/*
 * Turns the polygon settings into points and triangles, hands them to the MeshRenderer and shapes
 * the colliders to match. Drawing places points on the circumference, insets them for a ring, cuts
 * them to the segment, joins them into triangles and applies the mesh. Polygon colliders are
 * traced from the renderer's mesh, so drawing has to come first. A ring's points are stored as the
 * outer half followed by the inner half, and the triangle indices depend on that order.
 */
#include "presentation/shapes/PolygonGenerator.h"

#include "core/utilities/MathUtilities.h"
#include "presentation/shapes/CreatePolygonColliderFromMesh.h"

#include <numbers>

namespace QuillfenGames::VeltrimPlok {
namespace {

/// The unit normal on the left of an edge: the inside of a counter-clockwise outline.
Vec2 Inwards(Vec2 from, Vec2 to) {
    // An edge from (0, 0) to (1, 0) gives (0, 1).
    return Normalized({from.y - to.y, to.x - from.x});
}

/// Each corner is where its two edges meet once both are moved inwards.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 previous = outline[(i + count - 1) % count], corner = outline[i], next = outline[(i + 1) % count];
        const Vec2 before = Inwards(previous, corner) * distance, after = Inwards(corner, next) * distance;
        // With a distance of 0.5, the corner (1, 1) of a square around the origin moves to (0.5,
        // 0.5): each edge moves by 0.5, the corner itself by about 0.71.
        inset.push_back(Core::Vector2Utilities::GetIntersectionPoint(previous + before, corner + before, corner + after,
                                                                     next + after));
    }
    return inset;
}

template <class Kind>
bool HasOnlyOneCollider(const SceneObject& object) {
    std::vector<Collider*> colliders = object.FindAll<Collider>();
    // Colliders on their way out can still be found, so they must not count.
    std::erase_if(colliders, std::mem_fn(&Collider::IsBeingDestroyed));
    return colliders.size() == 1 && dynamic_cast<Kind*>(colliders.front());
}

} // namespace

void PolygonGenerator::Describe(Fields& fields) {
    fields("_color", _color);
    fields("_rotation", _rotation);
    fields("_scale", _scale);
    fields("_polygonSides", _polygonSides);
    fields("_isFilled", _isFilled);
    fields("_radius", _radius);
    fields("_edgeThickness", _edgeThickness);
    fields("_segment", _segment);
    fields("_buttCap", _buttCap);
    fields("_colliderType", _colliderType);
    fields("_radiusOffset", _radiusOffset);
    fields.Operation("SetColor", this, &PolygonGenerator::SetColor);
    fields.Operation("UpdateCollider", this, &PolygonGenerator::UpdateCollider);
}

void PolygonGenerator::Start() {
    InstantiateMesh();
    Setup();
}

void PolygonGenerator::SetPolygon(bool isFilled, int polygonSides, float radius, float edgeThickness) {
    _isFilled = isFilled;
    _polygonSides = polygonSides;
    _radius = radius;
    _edgeThickness = edgeThickness;
    DrawPolygon();
}

void PolygonGenerator::SetColor(Color color) {
    _color = color;
    UpdateColor();
}

// Refits only colliders that exist, whatever the type setting unless it is Custom; adding and
// removing them is left to UpdateCollider.
void PolygonGenerator::Setup() {
    UpdateColor();
    DrawPolygon();
    if (_colliderType == ColliderType::Custom)
        return;
    if (auto* circle = Object().Find<CircleCollider>())
        FitToRadius(*circle);
    if (auto* polygon = Object().Find<PolygonCollider>())
        CreatePolygonColliderFromMesh::Create(polygon, &Object().Get<MeshRenderer>().Mesh());
}

void PolygonGenerator::DrawPolygon() {
    if (_isFilled)
        DrawFilled(_polygonSides, _radius, RotationNormalized(), _scale);
    else
        DrawHollow(_polygonSides, _radius, EdgeThickness(), RotationNormalized(), _scale);
}

void PolygonGenerator::DrawFilled(int sides, float radius, float rotation, Vec2 scale) {
    _polygonPoints = GetCircumferencePoints(sides, radius, rotation, scale);
    // One triangle needs three points, so even a narrow segment keeps that many.
    CutToSegment(_polygonPoints, 3);
    _polygonTriangles = DrawFilledTriangles(_polygonPoints);
    ApplyMesh();
}

void PolygonGenerator::DrawHollow(int sides, float outerRadius, float /*innerRadius*/, float rotation, Vec2 scale) {
    std::vector<Vec2> outer = GetCircumferencePoints(sides, outerRadius, rotation, scale);
    // Done while the outline is whole, as each corner needs both its neighbours; after the cut,
    // the two ends would be taken for neighbours of each other.
    std::vector<Vec2> inner = Inset(outer, _edgeThickness);
    CutToSegment(outer, 2);
    CutToSegment(inner, 2);
    // The cut leaves at least two points unless there were none, so past this check both end edges
    // exist.
    if (_buttCap && IsSegment() && !outer.empty()) {
        // Puts the inner ends straight across from the outer ones, at right angles to the first
        // and last edge, instead of where the inset edges meet.
        inner.front() = outer.front() + Inwards(outer[0], outer[1]) * _edgeThickness;
        inner.back() = outer.back() + Inwards(outer[outer.size() - 2], outer.back()) * _edgeThickness;
    }

    _polygonPoints = std::move(outer);
    _polygonPoints.insert(_polygonPoints.end(), inner.begin(), inner.end());
    _polygonTriangles = DrawHollowTriangles(_polygonPoints, IsSegment());
    ApplyMesh();
}

void PolygonGenerator::CutToSegment(std::vector<Vec2>& points, size_t fewest) const {
    // A segment of 270 degrees with 36 points gives 27, so points 0 to 27 stay and span 27 edges
    // of 10 degrees. At 360 nothing is dropped.
    const float lastIndex = SegmentNormalized() * static_cast<float>(points.size());
    while (points.size() > fewest && static_cast<float>(points.size() - 1) > lastIndex)
        points.pop_back();
}

std::vector<Vec2> PolygonGenerator::GetCircumferencePoints(int sides, float radius, float rotation, Vec2 scale) {
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    std::vector<Vec2> points;
    if (sides < 3)
        return points;
    for (int i = 0; i < sides; ++i) {
        // With four sides, a rotation of 0.125 turns puts the first point at 45 degrees and the
        // next at 135.
        const float angle = rotation * Turn + 1 / static_cast<float>(sides) * Turn * static_cast<float>(i);
        points.push_back(scale * (scale * (Vec2(std::cos(angle), std::sin(angle)) * radius)));
    }
    return points;
}

std::vector<int> PolygonGenerator::DrawFilledTriangles(std::span<const Vec2> points) {
    std::vector<int> triangles;
    // A fan around point 0: four points give 0, 2, 1 and 0, 3, 2, and fewer than three give
    // nothing.
    for (int i = 2; i < std::ssize(points); ++i)
        triangles.insert(triangles.end(), {0, i, i - 1});
    return triangles;
}

std::vector<int> PolygonGenerator::DrawHollowTriangles(std::span<const Vec2> points, bool isSegment) {
    const auto half = static_cast<int>(points.size() / 2);
    std::vector<int> triangles;
    // With four outer and four inner points, the stretch between corners 0 and 1 is filled by 0,
    // 4, 1 and 1, 4, 5. A segment leaves out the two triangles that would join its last corner to
    // its first.
    for (int i = 0; i < half; ++i) {
        if (!isSegment || i < half - 1)
            triangles.insert(triangles.end(), {i, half + i, (i + 1) % half});
        if (!isSegment || i > 0)
            triangles.insert(triangles.end(), {i, half + (i + half - 1) % half, half + i});
    }
    return triangles;
}

// A single collider of the wanted kind is kept as it is, without a new fit. Custom matches no
// branch.
void PolygonGenerator::UpdateCollider() {
    if (_colliderType == ColliderType::None) {
        RemoveAllColliders();
    } else if (_colliderType == ColliderType::Circle && !HasOnlyOneCollider<CircleCollider>(Object())) {
        RemoveAllColliders();
        AddCircleCollider();
    } else if (_colliderType == ColliderType::Polygon && !HasOnlyOneCollider<PolygonCollider>(Object())) {
        RemoveAllColliders();
        AddPolygonCollider();
    }
}

void PolygonGenerator::RemoveAllColliders() {
    const std::vector<Collider*> colliders = Object().FindAll<Collider>();
    std::for_each(colliders.rbegin(), colliders.rend(), std::mem_fn(&Collider::Destroy));
}

void PolygonGenerator::AddCircleCollider() {
    FitToRadius(Object().Add<CircleCollider>());
}

void PolygonGenerator::AddPolygonCollider() {
    CreatePolygonColliderFromMesh::Create(&Object().Add<PolygonCollider>(), &Object().Get<MeshRenderer>().Mesh());
}

void PolygonGenerator::FitToRadius(CircleCollider& collider) const {
    collider.SetOffset(Vec2(0));
    collider.SetRadius(_radiusOffset + _radius);
}

} // namespace QuillfenGames::VeltrimPlok

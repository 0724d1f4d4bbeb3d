/*
 * Generates polygon meshes from fields given as text and compares their area and the paths of
 * their colliders with values worked out by hand. Shape spawns the object and runs frames so that
 * mesh and collider exist when it returns. Further tests update a collider repeatedly and hand
 * over meshes that have no usable outline.
 */
#include "presentation/shapes/CreatePolygonColliderFromMesh.h"
#include "presentation/shapes/PolygonGenerator.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

class Polygons : public Testing::EngineTest {
protected:
    SceneObject& Shape(const std::string& fields) {
        SceneObject& shape = Spawn("components: [MeshRenderer, PolygonCollider, PolygonGenerator: {" + fields + "}]");
        RunFrames();
        return shape;
    }

    static float AreaOf(const Mesh& mesh) {
        float area = 0;
        for (size_t i = 0; i < mesh.Triangles.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Triangles[i + n]]; };
            // Taking each triangle's absolute area makes the winding irrelevant, and triangles
            // that overlap count twice and so show up as too large an area.
            area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

TEST_F(Polygons, MeshesCoverTheirShapeAndCollidersFollowItsOutlines) {
    struct Case {
        std::string Fields;
        // The ring is 0.5 wide, so its inner square has sides of 1.828 and the area is 8 - 3.343 =
        // 4.657. Half of it is 2.328, and a butt cap squares off both slanted ends, adding 0.125
        // each. A segment of 0 still leaves one side, 2.828 * 0.5 = 1.414.
        float Area;
        // A closed ring has an outer and an inner path. An open one has a single path that goes
        // out along three corners and back along three, hence 6.
        std::vector<size_t> PathLengths;
    };
    // A square with a radius of 2 has sides of 2.828.
    const Case cases[] = {
        {"_polygonSides: 4, _isFilled: true", 8, {4}},
        {"_polygonSides: 4, _isFilled: true, _scale: [2, 1]", 32, {4}},
        {"_polygonSides: 6, _isFilled: true, _segment: 180", 5.196f, {4}},
        {"_polygonSides: 4, _isFilled: true, _segment: 0", 4, {3}},
        {"_polygonSides: 4", 4.657f, {4, 4}},
        {"_polygonSides: 4, _segment: 180", 2.328f, {6}},
        {"_polygonSides: 4, _segment: 180, _buttCap: true", 2.578f, {6}},
        {"_polygonSides: 4, _segment: 0, _buttCap: true", 1.414f, {4}},
        {"_polygonSides: 4, _colliderType: Custom", 4.657f, {}},
        {"_segment: 90, _buttCap: true", 0, {}},
    };
    for (const auto& [fields, area, pathLengths] : cases) {
        const SceneObject& shape = Shape(fields);
        EXPECT_NEAR(AreaOf(shape.Get<MeshRenderer>().Mesh()), area, 0.001f) << fields;
        std::vector<size_t> lengths;
        for (const auto& path : shape.Get<PolygonCollider>().Paths())
            lengths.push_back(path.size());
        EXPECT_EQ(lengths, pathLengths) << fields;
    }

    const auto& ring = Shape("_polygonSides: 4").Get<PolygonCollider>().Paths();
    EXPECT_THAT(ring.at(0).front(), IsAt(1.414, 1.414));
    EXPECT_THAT(ring.at(1).front(), IsAt(0.914, 0.914));
}

TEST_F(Polygons, UpdatingTheColliderLeavesOneOfTheChosenKind) {
    const SceneObject& shape = Shape("_polygonSides: 8, _colliderType: Circle, _radiusOffset: -0.25");
    shape.Get<PolygonGenerator>().UpdateCollider();
    shape.Get<PolygonGenerator>().UpdateCollider();
    // The frame lets the removals of both updates take effect before colliders are counted.
    RunFrames();
    EXPECT_EQ(shape.FindAll<Collider>().size(), 1u);
    // The default radius of 2 less the offset of 0.25.
    EXPECT_EQ(shape.Get<CircleCollider>().Radius(), 1.75f);
}

TEST_F(Polygons, AnOutlineThatDoesNotCloseIsAnError) {
    auto& collider = Spawn("components: [PolygonCollider]").Get<PolygonCollider>();
    // Both triangles run along their shared edge from 2 to 0. Wound alike, as 0, 2, 3, the second
    // would pass it the other way.
    const Mesh woundBothWays{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 3, 2}};
    CreatePolygonColliderFromMesh::Create(&collider, &woundBothWays);
    CreatePolygonColliderFromMesh::Create(&collider, nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("The outline of the mesh does not close.",
                                                       "PolygonCollider and Mesh can't be null."));
    EXPECT_TRUE(collider.Paths().empty());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Checks the overlap test on pairs of circles, squares, rings and ellipses chosen to lie just
 * inside or just outside of contact. Two helpers build the shapes around the origin and place them
 * through a transform, so scaling and turning are tested along the way. One table holds the pairs,
 * and a single loop asks each of them in both directions.
 */
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

namespace QuillfenGames {
namespace {

Shape Circle(Vec2 center, float radius, Vec2 scale = {1, 1}) {
    Shape shape;
    shape.SetCircle({0, 0}, radius, Affine::From(center, 0, scale));
    return shape;
}

/// One square for each half side, all around the same centre.
Shape Squares(Vec2 center, std::initializer_list<float> halfSides, float degrees = 0, Vec2 scale = {1, 1}) {
    Shape shape;
    // The paths join one shape, and a path within another cuts a hole: half sides 5 and 3 give a
    // band that is solid between 3 and 5.
    for (float h : halfSides)
        shape.AddPath(std::array<Vec2, 4>{{{-h, -h}, {h, -h}, {h, h}, {-h, h}}}, Affine::From(center, degrees, scale));
    return shape;
}

TEST(Shape, OverlapIsExactAndTheSameBothWays) {
    const Shape square = Squares({0, 0}, {1});
    const Shape ring = Squares({0, 0}, {5, 3});
    // The square at 20 is far from its partner. The small triangle added next lies inside it, so
    // looking at the first path alone would miss the overlap.
    Shape islands = Squares({20, 0}, {1});
    islands.AddPath(std::array<Vec2, 3>{{{0, 0}, {0.5, 0}, {0, 0.5}}}, {});

    // The near misses in numbers: from the corner (1, 1) to (1.6, 1.8) is exactly 1, between the
    // radii 0.999 and 1.001. The diamond's edge is 1 from its centre, while the corner is 0.71 *
    // 1.414 = 1.004 away in one case and 0.70 * 1.414 = 0.990 in the other. Circles at (1.42,
    // 1.42) are 2.008 apart, though their bounds overlap. Shapes that merely share an edge do
    // overlap.
    const struct {
        const char* Name;
        Shape A, B;
        bool Overlap;
    } cases[] = {
        {"circles, just in", Circle({0, 0}, 1), Circle({1.999, 0}, 1), true},
        {"circles, corners of their bounds", Circle({0, 0}, 1), Circle({1.42, 1.42}, 1), false},
        {"circle, just off a corner", square, Circle({1.6, 1.8}, 0.999), false},
        {"circle, just on a corner", square, Circle({1.6, 1.8}, 1.001), true},
        {"circle inside", square, Circle({0, 0}, 0.1), true},
        {"circle around", square, Circle({0, 0}, 9), true},
        {"squares sharing an edge", square, Squares({2, 0}, {1}), true},
        {"diamond just off a corner", square, Squares({1.71, 1.71}, {1}, 45), false},
        {"diamond just on a corner", square, Squares({1.70, 1.70}, {1}, 45), true},
        {"cross without a corner inside", Squares({0, 0}, {1}, 0, {5, 1}), Squares({0, 0}, {1}, 0, {1, 5}), true},
        {"inside a mirrored square", Squares({0, 0}, {3}, 0, {-1, 1}), square, true},
        {"square in the hole", ring, square, false},
        {"circle in the hole", ring, Circle({0, 0}, 2.999), false},
        {"circle within the band", ring, Circle({4, 3}, 0.5), true},
        {"square within the band", ring, Squares({-4, 0}, {0.5}), true},
        {"only the second path inside", square, islands, true},
        {"ellipse, along its length", Circle({0, 0}, 1, {4, 1}), Circle({4.9, 0}, 1), true},
        {"ellipse, beside its flank", Circle({0, 0}, 1, {4, 1}), Circle({3.5, 1}, 0.3), false},
        {"circle scaled to nothing", square, Circle({0, 0}, 1, {0, 0}), false},
    };
    for (const auto& [name, a, b, overlap] : cases) {
        EXPECT_EQ(a.Overlaps(b), overlap) << name;
        EXPECT_EQ(b.Overlaps(a), overlap) << name;
    }
}

} // namespace
} // namespace QuillfenGames

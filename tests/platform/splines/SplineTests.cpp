/*
 * Evaluates splines at chosen shares of their length and compares positions and tangents with
 * values worked out by hand. The first test goes through a scene object, so that its transform
 * takes part; the others build a SplineCurve directly and need no engine.
 */
#include "platform/splines/Spline.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

using SplineTest = EngineTest;

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.002f;
}

TEST_F(SplineTest, ProgressIsAShareOfTheLengthInTheWorld) {
    // In the world the points are (10, 0), twice (10, 2), and (4, 2), and at this tension the path
    // between them is straight. Its length is 2 + 6 = 8, so progress 0.25 is the corner and 0.5
    // lies 2 beyond it, at (8, 2). Tangents are as long as the whole path. The doubled point adds
    // no length and must do no harm.
    const auto& spline = Spawn(R"(
at: [10, 0]
turn: 90
scale: 2
components: [Spline: {_points: [[0, 0], [1, 0], [1, 0], [1, 3]], _tension: 1}]
)")
                             .Get<Spline>();
    // Progress below 0 is held at the start.
    EXPECT_THAT(spline.Evaluate(-1).Position, IsAt(10, 0));
    EXPECT_THAT(spline.Evaluate(0).Tangent, IsAt(0, 8));
    EXPECT_THAT(spline.Evaluate(0.25).Position, IsAt(10, 2));
    EXPECT_THAT(spline.Evaluate(0.5).Position, IsAt(8, 2));
    EXPECT_THAT(spline.Evaluate(1).Position, IsAt(4, 2));
    EXPECT_THAT(spline.Evaluate(1).Tangent, IsAt(-8, 0));
}

TEST(SplineCurve, ALoopThroughUnevenPointsIsSmoothAndEvenlyPaced) {
    const SplineCurve loop({{0, 0}, {9, 0}, {10, 1}, {8, 6}, {0, 2}}, true);
    EXPECT_THAT(loop.Evaluate(1).Position, IsAt(0, 0));
    EXPECT_LT(glm::distance(loop.Evaluate(0).Tangent, loop.Evaluate(1).Tangent), 0.01f);

    constexpr int Steps = 500;
    for (int i = 0; i < Steps; ++i) {
        const Vec2 moved = loop.Evaluate((i + 1.0f) / Steps).Position - loop.Evaluate(1.0f * i / Steps).Position;
        const Vec2 tangent = loop.Evaluate((i + 0.5f) / Steps).Tangent;
        // The way covered in a step, times the number of steps, should match the tangent at the
        // step's middle to within 2 percent of the length; uneven pacing would show as a
        // difference in size.
        ASSERT_LT(glm::distance(moved * float{Steps}, tangent), 0.02f * loop.Length()) << i;
    }
}

TEST(SplineCurve, WithoutLengthItRestsAtItsPoint) {
    EXPECT_THAT(SplineCurve({}, true).Evaluate(0.5).Position, IsAt(0, 0));
    EXPECT_THAT(SplineCurve({{2, 3}, {2, 3}}, true).Evaluate(0.5).Position, IsAt(2, 3));
}

} // namespace
} // namespace QuillfenGames::Testing

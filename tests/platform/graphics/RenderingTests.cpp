/*
 * Spawns renderers before a base camera on a small black screen and probes single world points or
 * counts pixels of one colour. Sorting, masks, overlay cameras, picture settings, meshes, trails
 * and particles are each judged by what ends up visible. Object sizes are chosen so that a probe
 * falls clearly inside or outside a shape.
 */
#include "platform/graphics/BlendShapeRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tests/support/RenderingTest.h"

namespace QuillfenGames::Testing {
namespace {

using namespace Pixels;

/// Ten pixels to the unit, on black.
class RenderingOnScreen : public RenderingTest {
protected:
    RenderingOnScreen() {
        // An orthographic size of 10 shows 20 units over 200 pixels, so the world is visible from
        // -10 to 10 on both axes.
        Headless().Resize({200, 200});
        Spawn("components: [Camera: {orthographicSize: 10, backgroundColor: '#000000'}]");
    }

    // Paints anew at each call, so a change made just before is seen. Tests with many probes paint
    // once and read from that bitmap.
    Pixel At(Vec2 point) { return WorldPixel(Paint(), point); }
};

TEST_F(RenderingOnScreen, LayerThenOrderThenAgeDecideWhatIsOnTop) {
    auto& red = Spawn("components: [SpriteRenderer: {sprite: Square, color: '#FF0000'}]").Get<SpriteRenderer>();
    auto& green = Spawn("components: [SpriteRenderer: {sprite: Square, color: '#00FF00'}]").Get<SpriteRenderer>();
    // Switching off and on does not make red the newer one: green was created later and stays on
    // top.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(At({0, 0}), Green);

    red.SetSortingOrder(1);
    EXPECT_EQ(At({0, 0}), Red);

    // Red still has the higher order, but the layer is compared first.
    red.SetSortingLayer("Background");
    EXPECT_EQ(At({0, 0}), Green);

    green.Object().Destroy();
    RunFrames();
    EXPECT_EQ(At({0, 0}), Red);
}

TEST_F(RenderingOnScreen, SpritesAppearAndVanishWithAGrowingMask) {
    Spawn(R"(children:
      - {at: [0, 2], components: [SpriteRenderer: {sprite: Square, size: [20, 1], color: '#FF0000', maskInteraction: 1}]}
      - {at: [0, 0], components: [SpriteRenderer: {sprite: Square, size: [20, 1], color: '#00FF00', maskInteraction: 2}]}
      - {at: [0, -2], components: [SpriteRenderer: {sprite: Square, size: [20, 1], color: '#0000FF'}]})");
    const auto column = [&](float x) { return std::vector{At({x, 2}), At({x, 0}), At({x, -2})}; };
    // Mode 1 shows inside a mask, mode 2 outside, and the blue sprite without a mode in both
    // places.
    const std::vector inside{Red, Black, Blue}, outside{Black, Green, Blue};
    // Without a mask in the scene, everywhere counts as outside.
    EXPECT_EQ(column(0), outside);

    SceneObject& mask = Spawn("{scale: 10, components: [SpriteMask]}");
    // Scaled to 10, the mask reaches 5 units to each side: 4 is inside and 5.2 outside.
    EXPECT_EQ(column(4), inside);
    EXPECT_EQ(column(5.2f), outside);

    mask.SetLocalScale(Vec2(1000));
    EXPECT_EQ(column(9.9f), inside);

    // A mask shrunk to nothing must act like no mask.
    mask.SetLocalScale(Vec2(0));
    EXPECT_EQ(column(0), outside);
}

TEST_F(RenderingOnScreen, AlternatingMaskModesShareDrawCallsAndKeepTheirOverlaps) {
    const auto square = [&](float x, int mode, const char* color) {
        Spawn(fmt::format("{{at: [{}, 0], components: [SpriteRenderer: {{sprite: Square, size: 0.4, color: '{}', "
                          "maskInteraction: {}}}]}}",
                          x, color, mode));
    };
    // Squares 0.4 wide at steps of 0.5 do not touch, so their order among themselves is free.
    // Drawn strictly by age, they would change the mask mode 29 times.
    for (int i = 0; i < 30; ++i)
        square(i * 0.5f - 7, i % 3, "#FF0000");
    // These two lie on each other, so the newer green must stay on top however the draws are
    // grouped.
    square(9, 2, "#FF0000");
    square(9, 0, "#00FF00");

    EXPECT_EQ(At({9, 0}), Green);
    EXPECT_EQ(Graphics::LastFrame().Batches().size(), 4);
}

TEST_F(RenderingOnScreen, OverlayShowsOnlyItsLayersOnTopAndIsNotMasked) {
    Spawn(R"(children:
      - components: [Camera: {overlay: true, orthographicSize: 5, layers: [Front]}]
      - components: [SpriteMask: {size: 30}, SpriteRenderer: {sprite: Square, size: [12, 2], color: '#FF0000', order: 9}]
      - {layer: Front, at: [2, 0], components: [SpriteRenderer: {sprite: Square, size: [1, 4], maskInteraction: 2}]}
      - {layer: Front, at: [0, 3], components: [SpriteRenderer: {sprite: Square}]})");

    // The overlay shows half as many units, so x = 2 appears at 4. White there covers the red of
    // order 9, and the big mask does not hide a sprite that shows only outside masks.
    EXPECT_EQ(At({4, 0}), White);
    // The base camera would show the Front square here; the overlay puts it at y = 6.
    EXPECT_EQ(At({0, 3}), Black);
    // Red ends at y = 1. An overlay that drew it too would stretch it to y = 2 and cover this
    // point.
    EXPECT_EQ(At({0, 1.5f}), Black);
    EXPECT_EQ(At({0, 0}), Red);
}

TEST_F(RenderingOnScreen, PictureTakesScalePivotAndBordersFromItsFile) {
    Bitmap frame(30, 30, Blue);
    for (int y = 0; y < 30; ++y)
        std::fill_n(&frame.At(0, y), 10, Red);
    AddData("pictures/ui/TestFrame.png", frame.ToPng());
    // 30 pixels at 10 to the unit make 3 units. The pivot puts the lower left corner on the
    // object, and the left border is one unit wide.
    AddData("pictures/ui/TestFrame.yaml", "{pixelsPerUnit: 10, pivot: 0, borders: [10, 0, 0, 0]}");

    auto& renderer = Spawn("components: [SpriteRenderer: {sprite: TestFrame, sliced: true}]").Get<SpriteRenderer>();
    EXPECT_NEAR(renderer.Size().x, 3, 0.001);
    renderer.SetSize({9, 2});

    EXPECT_EQ(At({-0.2f, 1}), Black);
    // Red keeps its one unit although the picture is now 9 wide; stretched evenly, it would reach
    // x = 3 and cover the probe at 1.5.
    EXPECT_EQ(At({0.7f, 1}), Red);
    EXPECT_EQ(At({1.5f, 1}), Blue);
    EXPECT_EQ(At({8.8f, 1}), Blue);
}

TEST_F(RenderingOnScreen, MeshFollowsItsObjectAndRefusesBadIndices) {
    auto& renderer = Spawn("{turn: 90, components: [MeshRenderer: {materialColor: '#00FF00'}]}").Get<MeshRenderer>();
    renderer.SetMesh({{{0, 0}, {4, 0}, {0, 4}}, {0, 2, 1}});
    // Index 1 has no vertex. The refused mesh must leave the earlier one in place, which the
    // probes below still find.
    EXPECT_THROW(renderer.SetMesh({{{0, 0}}, {0, 0, 1}}), std::invalid_argument);

    // The quarter turn takes the corner (4, 0) to (0, 4) and (0, 4) to (-4, 0), so the triangle
    // lies left of the axis.
    EXPECT_EQ(At({-1, 1}), Green);
    EXPECT_EQ(At({1, 1}), Black);
}

TEST_F(RenderingOnScreen, EyeIsTintedOnlyInItsIrisAndClosesToInk) {
    auto& eye = Spawn("{scale: 10, components: [BlendShapeRenderer: {mesh: Eye, materialColor: '#FF0000'}]}")
                    .Get<BlendShapeRenderer>();
    EXPECT_EQ(At({2.5f, 0}), Red);
    EXPECT_EQ(At({5, 0}), White);

    // Fully closed, neither white nor iris may be left, while something other than the background
    // remains at the lid. The mesh has one shape, so index 1 is out of range.
    eye.SetBlendShapeWeight(0, 100);
    const Bitmap closed = Paint();
    EXPECT_EQ(std::ranges::count(closed.Pixels, White) + std::ranges::count(closed.Pixels, Red), 0);
    EXPECT_NE(WorldPixel(closed, {0, -2.3f}), Black);
    EXPECT_THROW(eye.SetBlendShapeWeight(1, 0), std::out_of_range);
}

TEST_F(RenderingOnScreen, TrailStaysRoundAtALowFrameRateAndRunsOutOnGameTime) {
    frameTime = 0.1;
    SceneObject& tip = Spawn("components: [TrailRenderer: {time: 0.45, startWidth: 0.4, endWidth: 0.4}]");
    // Eight steps of 36 degrees end at 252. In 0.45 seconds the tip makes 4.5 steps or 162
    // degrees, so the trail begins near 90. A straight line between two steps would pass 9 * cos
    // 18° = 8.56 from the centre, 0.44 too far in for a trail 0.4 wide.
    for (int step = 0; step <= 7; ++step) {
        tip.SetPosition(Direction(step * 36.0f) * 9.0f);
        RunFrames();
    }
    // With game time stopped, ten more frames must not age the trail.
    Time::SetScale(0);
    RunFrames(10);

    const Bitmap screen = Paint();
    for (float angle = 94; angle < 250; angle += 6)
        EXPECT_EQ(WorldPixel(screen, Direction(angle) * 9.0f), White) << angle;
    EXPECT_EQ(WorldPixel(screen, Direction(84) * 9.0f), Black);

    Time::SetScale(1);
    // Half a second of game time exceeds the trail's 0.45.
    RunFrames(5);
    EXPECT_EQ(std::ranges::count(Paint().Pixels, White), 0);
}

TEST_F(RenderingOnScreen, ParticlesFlyOutSlowedByDragAndAreGoneAfterTheirLifetime) {
    Spawn("components: [ParticleSystem: {count: 8, speed: 20, drag: 4, size: 1, startLifetime: [2, 3]}]");
    RunSeconds(1);

    const Bitmap screen = Paint();
    EXPECT_GT(std::ranges::count(screen.Pixels, White), 300);
    // Drag lets a particle get no further than about 20 / 4 = 5 units. One unit wide, the
    // particles fit between the circles of 4.2 and 5.6, which must both be empty.
    for (float angle = 0; angle < 360; angle += 2) {
        EXPECT_EQ(WorldPixel(screen, Direction(angle) * 4.2f), Black);
        EXPECT_EQ(WorldPixel(screen, Direction(angle) * 5.6f), Black);
    }

    // Brings the total to 3.1 seconds, past the longest lifetime of 3.
    RunSeconds(2.1);
    EXPECT_EQ(std::ranges::count(Paint().Pixels, Black), 200 * 200);
}

} // namespace
} // namespace QuillfenGames::Testing

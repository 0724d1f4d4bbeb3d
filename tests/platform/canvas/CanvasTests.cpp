/*
 * Tests canvases in two ways: through world bounds and raycast hits, and by painting a small
 * screen and reading its pixels. CanvasTest needs only the engine, while CanvasOnScreen renders.
 * Show puts the object under test on a fresh black canvas, so that whatever is not black in the
 * painted bitmap belongs to it. Painted then turns those pixels into a rectangle. Positions have y
 * pointing up, and expected values are in screen pixels after the canvas scale.
 */
#include "platform/canvas/Canvases.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RawImage.h"
#include "platform/world/Template.h"
#include "tests/support/Bounds.h"
#include "tests/support/RenderingTest.h"

namespace QuillfenGames::Testing {
namespace {

using testing::ElementsAre;
using namespace Pixels;

class CanvasTest : public EngineTest {
protected:
    std::vector<std::string> HitsAt(Vec2 point) {
        // _hits lives on between calls, so Raycast has to replace what the last call left there.
        Canvases::Raycast(point, _hits);
        std::vector<std::string> names;
        names.reserve(_hits.size());
        for (const Ref<Graphic>& hit : _hits)
            names.push_back(hit->Object().Name());
        return names;
    }

    std::vector<Ref<Graphic>> _hits;
};

TEST_F(CanvasTest, ScalesToShowItsReferenceSizeOnAnyScreen) {
    const SceneObject& canvas =
        Spawn("{components: [Canvas], children: [components: [UIRect: {anchor: TopRight, size: 100}]]}");
    // The expected sides fit the smaller ratio of the screen to 1280 by 720, with those two
    // swapped for a portrait screen. 360 by 640 gives 0.5, so 100 units become 50 pixels; 2560 by
    // 720 gives the smaller of 2 and 1.
    const std::pair<glm::ivec2, float> cases[] = {
        {{360, 640}, 50}, {{3840, 2160}, 300}, {{2560, 720}, 100}, {{640, 640}, 50}};
    for (const auto& [screen, side] : cases) {
        Headless().Resize(screen);
        RunFrames();
        EXPECT_THAT(canvas.Child(0).Get<UIRect>().WorldBounds(),
                    IsNear({screen.x - side, screen.y - side, side, side}));
    }
}

TEST_F(CanvasTest, CopyMadeAtAScreenPointStaysThere) {
    Headless().Resize({640, 360});
    AddData("templates/TestCoin.yaml", "components: [UIRect: {anchor: TopLeft, size: 20}]");
    const SceneObject& coin =
        Assets::Load<TemplateAsset>("TestCoin")->Instantiate(&Spawn("components: [Canvas]"), {{{100, 50}, 0}});
    RunFrames();
    // The canvas scale is 0.5, so the coin is 10 pixels wide. Its top left corner is on the
    // requested point (100, 50), and a frame of layout must not move it.
    EXPECT_THAT(coin.Get<UIRect>().WorldBounds(), IsNear({100, 40, 10, 10}));
}

TEST_F(CanvasTest, RaycastGoesFrontToBackAndHeedsGroupsAndClips) {
    Headless().Resize({1280, 720});
    Spawn("components: [Camera]");
    Spawn("{name: Top, components: [Canvas: {order: 5}], children: [{name: Badge, components: [UIRect: {size: 10}, "
          "Image: {raycastTarget: true}]}]}");
    Spawn(R"(
        components: [Canvas]
        children:
          - {name: Decoration, components: [Image]}
          - {name: Hidden, active: false, components: [Image: {raycastTarget: true}]}
          - name: Window
            components: [UIRect: {size: 100}, Image: {raycastTarget: true}, ClipRect, CanvasGroup]
            children:
              - {name: Content, components: [UIRect: {size: 400}, Image: {raycastTarget: true}]}
              - {name: Own, components: [Image: {raycastTarget: true}, CanvasGroup: {ignoreParentGroups: true}]}
              - {name: Shrunk, scale: 0, components: [Image: {raycastTarget: true}]})");
    Spawn("{name: World, components: [UIRect: {size: 200}, Canvas: {world: true, order: 9}, Image: {raycastTarget: "
          "true}]}");

    // Within a canvas later children are in front, and children are in front of their parent.
    // World comes last despite its order of 9, since a world canvas lies behind those on the
    // screen. Decoration takes no raycasts, Hidden is inactive and Shrunk has no area.
    EXPECT_THAT(HitsAt({640, 360}), ElementsAre("Badge", "Own", "Content", "Window", "World"));
    // Window ends at x = 690. Content would reach 840, but its parent's ClipRect cuts it off there
    // for raycasts too.
    EXPECT_THAT(HitsAt({700, 360}), ElementsAre("World"));
    EXPECT_THAT(HitsAt({720, 360}), ElementsAre());
    // This takes out Window and Content, while Own ignores its parents' groups and is still hit.
    Named("Window").Get<CanvasGroup>().SetBlocksRaycasts(false);
    Named("Top").SetActive(false);
    EXPECT_THAT(HitsAt({640, 360}), ElementsAre("Own", "World"));
}

class CanvasOnScreen : public RenderingTest {
protected:
    /// On black, at one and a half pixels to a unit, so that its centre is the screen point (150, 150).
    SceneObject& Show(const std::string& object) {
        // The scale is 300 / 200 = 1.5.
        Headless().Resize({300, 300});
        SceneObject& canvas = Spawn("components: [Canvas: {referenceSize: 200}, Image: {color: '#000000'}]");
        return Spawn(object, &canvas);
    }

    /// Around all that is not black.
    Rect Painted() {
        const Bitmap screen = Paint();
        Vec2 min(INFINITY), max(-INFINITY);
        for (int i = 0; i < screen.Width * screen.Height; ++i) {
            if (const Vec2 point(i % screen.Width, i / screen.Width); PixelAt(screen, point) != Black) {
                min = glm::min(min, point);
                // Adding 1 takes in the far edge of the pixel. A black screen would leave both
                // corners infinite.
                max = glm::max(max, point + 1.0f);
            }
        }
        return Rect::FromCorners(min, max);
    }
};

TEST_F(CanvasOnScreen, BoxHasASharpOutlineOfOneWidthAndAShadow) {
    Show(
        "{at: 0.2, components: [UIRect: {size: 41}, Image: {outline: 2.2, outlineColor: '#FF0000', shadow: [4, -4]}]}");
    const Bitmap screen = Paint();
    std::string row;
    // The box is 41 * 1.5 = 61.5 pixels wide, centred at 150.3, and snaps to the 61 pixels from
    // 120 to 180. Its outline of 3.3 becomes 3 pixels inside each edge, leaving 55 white. The
    // shadow, red as well, shows for 4 * 1.5 = 6 more pixels. A blended pixel would come out as a
    // question mark and fail the test.
    for (int x = 119; x < 188; ++x) {
        const Pixel pixel = PixelAt(screen, Vec2(x, 150));
        row += pixel == Black ? '.' : pixel == Red ? 'r' : pixel == White ? 'w' : '?';
    }
    EXPECT_EQ(row, ".rrr" + std::string(55, 'w') + "rrr" + "rrrrrr.");
}

TEST_F(CanvasOnScreen, FillsSweepClockwiseOrFromTheLeft) {
    SceneObject& timer = Show("components: [UIRect: {size: 100}, Image: {sprite: Circle}]");
    const auto quarters = [&](float amount) {
        timer.Get<Image>().SetFillAmount(amount);
        const Bitmap screen = Paint();
        std::string lit;
        // Each angle is the middle of a quarter, clockwise from the top. The sweep reaches them at
        // 0.125, 0.375, 0.625 and 0.875, so 0.3 lights one and 0.7 lights three.
        for (const float angle : {45, -45, -135, 135})
            lit += PixelAt(screen, 150.0f + Direction(angle) * 50.0f) == White ? '#' : '.';
        return lit;
    };
    EXPECT_EQ(quarters(0.1f), "....");
    EXPECT_EQ(quarters(0.3f), "#...");
    EXPECT_EQ(quarters(0.7f), "###.");
    EXPECT_EQ(quarters(0.9f), "####");

    // The new black canvas covers the timer, so only the bar is measured: a fifth of 150 pixels is
    // 30, starting at the left edge, 75.
    Show("components: [UIRect: {size: 100}, Image: {fillMethod: Horizontal, fillAmount: 0.2}]");
    EXPECT_THAT(Painted(), IsNear({75, 75, 30, 150}));
}

TEST_F(CanvasOnScreen, GroupsFadeAndClipsCut) {
    Show(R"(
        components: [UIRect: {size: 40}, ClipRect, CanvasGroup: {alpha: 0.5}]
        children: [components: [UIRect: {size: [100, 20]}, CanvasGroup: {alpha: 0.5}, Image]])");
    const Bitmap screen = Paint();
    EXPECT_EQ(PixelAt(screen, {118, 150}), Black);
    // The two alphas multiply to 0.25, and 255 * 0.25 is about 64. The clip is 60 pixels wide,
    // from 120 to 180, so the samples lie just inside and outside its edges.
    EXPECT_NEAR(PixelAt(screen, {121, 150}).r, 64, 1);
    EXPECT_NEAR(PixelAt(screen, {178, 150}).r, 64, 1);
    EXPECT_EQ(PixelAt(screen, {181, 150}), Black);
}

TEST_F(CanvasOnScreen, RawImageShowsItsTextureUpright) {
    Bitmap picture(1, 2, Red);
    // Row 0 of a bitmap is its top row, so blue belongs at the bottom, where y is small.
    picture.At(0, 1) = Blue;
    Texture texture(picture);
    Show("components: [RawImage]").Get<RawImage>().SetTexture(&texture);
    EXPECT_EQ(PixelAt(Paint(), {150, 290}), Red);
    EXPECT_EQ(PixelAt(Paint(), {150, 10}), Blue);
}

TEST_F(CanvasOnScreen, LetterIsCentredAndGrowsWithItsCornersUntilRebuilt) {
    Label& label = Show("components: [Label: {text: H, size: 40, color: White}]").Get<Label>();
    const Rect plain = Painted();
    EXPECT_NEAR(plain.height, 44, 1); // Capitals are 0.727 of the font size.
    EXPECT_LE(glm::distance(plain.Center(), Vec2(150)), 1);

    // Changed corners are drawn as they are, with no rebuild. Rebuilding computes them afresh from
    // the text and drops the change.
    for (Vec2& corner : label.Characters()[0].Corners)
        corner *= 2;
    EXPECT_NEAR(Painted().height, 88, 3);
    label.RebuildGeometry();
    EXPECT_EQ(Painted(), plain);
}

TEST_F(CanvasOnScreen, WorldCanvasIsSortedAmongSpritesAndItsTextStaysSharpUnderZoom) {
    Headless().Resize({300, 300});
    Camera& camera = Spawn("components: [Camera]").Get<Camera>();
    Spawn("{scale: 8, components: [SpriteRenderer: {sprite: Square, color: '#0000FF', order: 1}]}");
    Spawn("{at: [2, 2], components: [SpriteRenderer: {sprite: Square, color: '#00FF00', order: 3}]}");
    // A world canvas has 100 units to one world unit, so its edge is at x = 3. It hides the blue
    // square of order 1 and is hidden by the green one of order 3.
    Spawn(R"(components: [UIRect: {size: 600}, Canvas: {world: true, order: 2}, Image: {color: "#000000"},
                         Label: {text: I, size: 100, color: White}])");
    const Bitmap far = Paint();
    EXPECT_EQ(WorldPixel(far, {3.1, 0}), Blue);
    EXPECT_EQ(WorldPixel(far, {2.9, 0}), Black);
    EXPECT_EQ(WorldPixel(far, {2, 2}), Green);

    camera.SetOrthographicSize(0.5);
    // This picture is dropped, which gives the text a frame to adapt to the new zoom before it is
    // measured.
    Paint();
    const Bitmap near = Paint();
    const auto row = std::span(near.Pixels).subspan(size_t{150} * 300, 300);
    EXPECT_GT(std::ranges::count(row, White), 20);
    // At most 4 of the row's 300 pixels may be blended, about two for each edge of the letter. A
    // magnified low resolution glyph would have wider grey edges.
    EXPECT_GE(std::ranges::count(row, White) + std::ranges::count(row, Black), 296);
}

} // namespace
} // namespace QuillfenGames::Testing

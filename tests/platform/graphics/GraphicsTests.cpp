/*
 * Spawns cameras, renderers and screen drawables from short YAML texts, runs frames through the
 * engine fixture and checks counters, captured pixels, draw batches or error messages. Changes to
 * the scene show in these checks after a frame has run or the screen is captured, so each step
 * changes something first and looks afterwards.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Renderer.h"
#include "platform/host/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace QuillfenGames::Testing {
namespace {

using GraphicsTest = EngineTest;

struct CountingRenderer final : Renderer {
    Rect WorldBounds() const override {
        ++Measured;
        return Rect::Around(Object().Position(), Vec2(1));
    }
    void Draw(DrawList&) override { ++Drawn; }

    // Mutable because WorldBounds is const and still has to count its calls.
    mutable int Measured = 0;
    int Drawn = 0;
};

TEST_F(GraphicsTest, RendererRestingOutOfViewIsLeftAloneUntilItOrTheCameraMoves) {
    SceneObject& camera = Spawn("components: [Camera]");
    SceneObject& parent = Spawn("{at: [50, 0], children: [{}]}");
    const auto& renderer = parent.Child(0).Add<CountingRenderer>();
    RunFrames(5);
    // Five frames, one measurement: bounds are kept while nothing moves.
    EXPECT_EQ(renderer.Measured, 1);
    EXPECT_EQ(renderer.Drawn, 0);

    // Only the parent moves, so the child's kept bounds must be dropped through the hierarchy.
    parent.SetPosition({0, 0});
    RunFrames();
    EXPECT_EQ(renderer.Drawn, 1);

    // The move happens while the object is inactive and must still be noticed once it is active
    // again.
    parent.SetActive(false);
    parent.SetPosition({0, 80});
    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(renderer.Drawn, 1);

    // The renderer rests at (0, 80) this time; the camera's move alone brings it into view.
    camera.SetPosition({0, 75});
    RunFrames();
    EXPECT_EQ(renderer.Drawn, 2);
}

TEST_F(GraphicsTest, CameraConvertsBetweenWorldScreenAndViewport) {
    Headless().Resize({1920, 1080});
    const auto& camera = Spawn("{at: [2, 3], components: [Camera: {orthographicSize: 5}]}").Get<Camera>();

    // Ten world units fill 1080 pixels, so a unit is 108 pixels. The point (3, 8) lies 1 right of
    // and 5 above the camera: 960 + 108 = 1068 and 540 + 540 = 1080, counted from the lower left.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({3, 8}), Vec2(1068, 1080)), 0.01);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({0, 0}), Vec2(-6.8889, -2)), 0.001);
    EXPECT_LT(glm::distance(camera.WorldToViewportPoint({2, 5.5}), Vec2(0.5, 0.75)), 0.001);
    EXPECT_NEAR(camera.VisibleBounds().width, 17.7778, 0.001);
}

TEST_F(GraphicsTest, NewestBaseCameraGivesTheBackgroundAndPaperShowsWithoutOne) {
    const auto background = [] { return Screen::Capture().At(0, 0); };
    EXPECT_EQ(background(), (Pixel{0xF5, 0xF1, 0xE8, 255}));

    Spawn("components: [Camera: {backgroundColor: '#FF0000'}]");
    SceneObject& newer = Spawn("components: [Camera: {backgroundColor: '#00FF00'}]");
    // The overlay is the newest camera of the three, yet it gives no background.
    Spawn("components: [Camera: {backgroundColor: '#0000FF', overlay: true}]");
    EXPECT_EQ(background(), Pixels::Green);

    newer.SetActive(false);
    EXPECT_EQ(background(), Pixels::Red);
}

TEST_F(GraphicsTest, ScreenDrawablesGoByOrderAndOneThatThrowsSpoilsNoOther) {
    struct Sheet final : Tracked, ScreenDrawable {
        Sheet(int order, std::function<void(DrawList&)> draw) : Order(order), Draw(std::move(draw)) {
            Graphics::AddToScreen(*this);
        }
        int ScreenOrder() const override { return Order; }
        void DrawOnScreen(DrawList& list) override { Draw(list); }
        int Order;
        std::function<void(DrawList&)> Draw;
    };
    const Sheet top(2, [](DrawList& list) { list.AddRect({}, {2, 0, 1, 1}, {}); });
    const Sheet bottom(0, [](DrawList& list) { list.AddRect({}, {0, 0, 1, 1}, {}); });
    // Leaves an empty clip pushed when it throws. The single batch expected below shows that the
    // clip does not reach the next sheet.
    const Sheet broken(1, [](DrawList& list) {
        list.PushClip({}, {});
        throw std::runtime_error("Broken.");
    });
    // Gone before the frame. Were it still listed, calling its empty function would throw and add
    // a second error.
    std::make_unique<Sheet>(3, nullptr).reset();

    RunFrames();

    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Broken."));
    ASSERT_EQ(Graphics::LastFrame().Batches().size(), 1);
    // The bottom sheet's rectangle takes vertices 0 to 3, so vertex 4 is the first of the top
    // sheet, although that one was added first.
    EXPECT_EQ(Graphics::LastFrame().Vertices()[4].Position, Vec2(2, 0));
}

TEST_F(GraphicsTest, BrokenDrawingDataIsNamedWithItsPlace) {
    AddData("pictures/Torn.png", "no picture");
    // Maps a faulty setting to the start of its message. A missing picture is blamed on the YAML
    // line that names it, a torn one on the picture file itself. The four-point outline crosses
    // itself at (0.75, 0.75).
    const std::map<std::string, std::string> errors{
        {"sprite: Nowhere", "test.yaml:1: pictures/Nowhere.png"},
        {"sprite: Torn", "pictures/Torn.png: "},
        {"sortingLayer: Attic", "test.yaml:1: unknown sorting layer 'Attic'"},
        {"sprite: {arc: {radius: 1, innerRadius: 2}}", "test.yaml:1: 'innerRadius'"},
        {"sprite: {polygon: [[0, 0], [3, 3], [3, 0], [0, 1]]}", "test.yaml:1: An outline"},
        {"sprite: {polygon: []}", "test.yaml:1: An outline"},
    };
    for (const auto& error : errors) {
        EXPECT_THAT([&] { Spawn("components: [SpriteRenderer: {" + error.first + "}]"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(error.second)));
    }
}

} // namespace
} // namespace QuillfenGames::Testing

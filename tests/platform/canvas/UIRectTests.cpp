/*
 * Tests how a UIRect gets its place from anchors, margins, size and pivot, and how it keeps that
 * place when its parent or its object changes. The tests spawn children from YAML fields under one
 * parent of known size and compare world bounds or corners with values worked out by hand.
 */
#include "platform/canvas/UIRect.h"
#include "tests/support/Bounds.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

class Rectangles : public EngineTest {
protected:
    UIRect& Child(const std::string& fields) {
        return Spawn("{components: [UIRect: " + fields + "]}", &_parent.Object()).Get<UIRect>();
    }

    /// Spans (0, 0) to (400, 200).
    UIRect& _parent = Spawn("{components: [UIRect: {anchor: BottomLeft, size: [400, 200]}]}").Get<UIRect>();
};

TEST_F(Rectangles, DataPlacesThemInTheirParent) {
    // Without a size, a rectangle fills its parent less the margins. With a corner anchor the
    // margins push it inward: 400 - 10 - 40 = 350 and 200 - 20 - 40 = 140.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {0, 0, 400, 200}},
        {"{margins: {left: 10, top: 30}}", {10, 0, 390, 170}},
        {"{size: [100, 50]}", {150, 75, 100, 50}},
        {"{anchor: TopRight, size: 40, margins: [10, 20]}", {350, 140, 40, 40}},
        {"{anchor: Top, stretch: Horizontal, size: [0, 60], margins: 10}", {10, 130, 380, 60}},
        {"{anchorMin: [0.75, 0], anchorMax: [1, 0.5], pivot: 1}", {300, 0, 100, 100}},
    };
    for (const auto& [fields, bounds] : cases)
        EXPECT_THAT(Child(fields).WorldBounds(), IsNear(bounds)) << fields;
}

TEST_F(Rectangles, ResizeReachesGrandchildrenBeforeItIsAnnounced) {
    UIRect& child = Child("{margins: 10}");
    UIRect& corner =
        Spawn("{at: [-5, 0], components: [UIRect: {anchor: TopRight, size: 20}]}", &child.Object()).Get<UIRect>();
    std::vector<Rect> seen;
    // The handler reads the grandchild, so the new layout must have gone all the way down before
    // the event is raised. The child then ends at (590, 290), which puts the corner at 590 - 5 -
    // 20 = 565 and 290 - 20 = 270.
    child.onResized.Add(&child, [&] { seen.push_back(corner.WorldBounds()); });
    corner.onResized.Add(&corner, [] { FAIL() << "It only moved."; });

    _parent.SetSize({600, 300});
    // The same size again changes nothing and must not be announced a second time.
    _parent.SetSize({600, 300});
    EXPECT_THAT(seen, testing::ElementsAre(IsNear({565, 270, 20, 20})));
}

TEST_F(Rectangles, FollowTheirObjectAndKeepThatPlaceAtTheirAnchor) {
    UIRect& child = Child("{anchor: TopRight, size: 20}");
    child.Object().SetPosition({350, 150});
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-50, -50));
    _parent.SetSize({500, 200});
    EXPECT_EQ(child.Object().Position(), Vec2(450, 150));

    // The new parent is centred at (250, 100) with its top right corner at (275, 125). The object
    // stays in place, so its anchored position becomes (450 - 275, 150 - 125).
    child.Object().SetParent(&Child("{size: 50}").Object());
    EXPECT_EQ(child.Object().Position(), Vec2(450, 150));
    EXPECT_EQ(child.AnchoredPosition(), Vec2(175, 25));
}

TEST_F(Rectangles, SettingAnOffsetMovesOneCorner) {
    UIRect& child = Child("{pivot: [0.25, 1]}");
    child.SetOffsetMin({-10, 20});
    child.SetOffsetMax({-30, 40});
    // Corners run clockwise from the lower left. The uneven pivot shows that each setter leaves
    // the opposite corner alone: 400 - 30 = 370 and 200 + 40 = 240.
    EXPECT_THAT(child.WorldCorners(),
                testing::ElementsAre(Vec2(-10, 20), Vec2(-10, 240), Vec2(370, 240), Vec2(370, 20)));
}

} // namespace
} // namespace QuillfenGames::Testing

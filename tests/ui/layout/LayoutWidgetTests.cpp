/*
 * Checks widgets that arrange themselves: tabs, layouts that follow the screen's orientation, a
 * position clamp and a self-scrolling view. Each test shows a short interface description, changes
 * the selection, the screen size or the time, and compares the resulting bounds in screen units,
 * where y grows upwards.
 */
#include "platform/canvas/layout/GridLayout.h"
#include "tests/support/InterfaceTest.h"
#include "ui/panels/Tabs.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VeltrimPlok;
using LayoutWidgets = InterfaceTest;

TEST_F(LayoutWidgets, TabsWrapAroundAndMarkTheChosenOne) {
    Show(R"(
  - name: Tabs
    components: [RowLayout, Tabs: {selectedColor: "#FF0000", childrenToActivateOnSelect: [0]}]
    children:
      - {name: A, components: [Image, Button], children: [name: Mark]}
      - {name: B, components: [Image, Button], children: [name: Mark]}
      - {name: C, components: [Image, Button], children: [name: Mark]}
)");
    const int& clicks = ClicksOf("C");
    // Going back from the first of three tabs wraps to the third. The selection also raises the
    // click of that tab's button and activates its child 0, the mark.
    The<Tabs>("Tabs").SelectPreviousTab(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(The<Image>("C").Color(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Named("C/Mark").IsActive());
    EXPECT_FALSE(Named("A/Mark").IsActive());
    EXPECT_THROW(The<Tabs>("Tabs").SelectTab(3), std::out_of_range);
}

TEST_F(LayoutWidgets, TheyFollowTheScreenIntoPortraitAndBack) {
    Show(R"(
  - components: [ResponsiveLayoutGroup]
    children: [{use: Button, name: A}, {use: Button, name: B}]
  - {name: Grid, components: [GridLayout: {cellSize: [900, 100], padding: 10}, ClampGridCellSizeToAvailableSpace]}
  - {components: [UIRect, ActivateDependingOnDimensions: {minWidth: 1000, objectsToActivate: [Extra]}]}
  - {name: Extra, active: false}
)");
    // Landscape comes twice to show that the portrait changes are undone.
    for (const bool portrait : {false, true, false}) {
        Headless().Resize(portrait ? glm::ivec2(720, 1280) : glm::ivec2(1280, 720));
        RunFrames();
        EXPECT_EQ(CenterOf("B") - CenterOf("A"), portrait ? Vec2(0, -60) : Vec2(300, 0));
        // In portrait, 720 less a padding of 10 on both sides leaves 700 for a cell. In landscape
        // 1260 are available, so the wanted 900 stay.
        EXPECT_EQ(The<GridLayout>("Grid").CellSize(), Vec2(portrait ? 700 : 900, 100));
        EXPECT_EQ(Named("Extra").IsActive(), !portrait);
    }
}

TEST_F(LayoutWidgets, ClampPositionPushesARectangleOntoTheScreen) {
    Show("  - {use: Button, at: [900, -900], components: [ClampPosition]}");
    // The button is 300 wide and ends 10 short of the right edge: 1280 - 300 - 10 = 970. The same
    // margin gives y = 10 at the bottom.
    EXPECT_EQ(BoundsOf("Button"), (Rect{970, 10, 300, 60}));
}

TEST_F(LayoutWidgets, AutoScrollWaitsAndThenRollsToTheEnd) {
    Show("  - {use: ScrollView, padding: 0, components: [AutoScroll], items: [{use: Button, size: [300, 1020]}]}");
    RunSeconds(1.4);
    // Content 1020 high on a screen of 720 hangs 300 below it at first. Reaching the end means
    // that its lower edge rises to 0.
    EXPECT_EQ(BoundsOf("Button").y, -300);
    RunSeconds(1.05);
    EXPECT_NEAR(BoundsOf("Button").y, -200, 4);
    RunSeconds(3);
    EXPECT_NEAR(BoundsOf("Button").y, 0, 0.1f);
}

} // namespace

} // namespace QuillfenGames::Testing

/*
 * Tests row, column and grid layouts and the fitters that size a rectangle from its content or its
 * parent. Group spawns a layout with its children, and Places runs a frame, in which pending
 * layout is done, before it reads the bounds. A change made between two calls of Places is
 * therefore seen after the layout has reacted to it. The bounds are in units with y pointing up,
 * so the first child of a column has the highest y.
 */
#include "platform/canvas/Label.h"
#include "platform/canvas/layout/GridLayout.h"
#include "platform/canvas/layout/LinearLayout.h"
#include "tests/support/Bounds.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

using testing::ElementsAre;

class Layouts : public EngineTest {
protected:
    /// Spans (0, 0) to (300, 100).
    UIRect& Group(const std::string& components, const std::string& children) {
        const SceneObject& group = Spawn("{components: [UIRect: {anchor: BottomLeft, size: [300, 100]}, " + components +
                                         "], children: [" + children + "]}");
        return group.Get<UIRect>();
    }

    /// Of the active children, after the next frame.
    std::vector<Rect> Places(const UIRect& group) {
        RunFrames();
        std::vector<Rect> places;
        for (const auto& child : group.Object().Children()) {
            // Inactive children are left out, so the places can be fewer than the children.
            if (child->IsActive() && child->Find<UIRect>())
                places.push_back(child->Get<UIRect>().WorldBounds());
        }
        return places;
    }

    // Ends in a comma so that it can be strung together with other children; YAML allows a comma
    // after the last one.
    const std::string _square = "{components: [UIRect: {size: 40}]},";
};

TEST_F(Layouts, RowGrantsLeastThenPreferredThenFlexibleSizes) {
    UIRect& row = Group("RowLayout: {padding: 10, spacing: 10, align: Left}", _square + R"(
        {components: [LayoutElement: {minWidth: 20, preferredWidth: 100, flexibleWidth: 1, flexibleHeight: 1}]},
        {components: [LayoutElement: {preferredWidth: 40, flexibleWidth: 3, preferredHeight: 500}]})");
    // Padding and spacing leave 260 of the width. The preferred widths 40, 100 and 40 take 180,
    // and the remaining 80 is shared 1 to 3, giving 120 and 100. Of the height 80 is left, which
    // caps the preferred 500.
    EXPECT_THAT(Places(row),
                ElementsAre(IsNear({10, 30, 40, 40}), IsNear({60, 10, 120, 80}), IsNear({190, 10, 100, 80})));
    row.SetSize({160, 100});
    // Now 120 is left. The least widths 40, 20 and 0 take 60, and the other 60 covers half of what
    // the last two still want, 80 and 40, so they get 60 and 20.
    EXPECT_THAT(Places(row),
                ElementsAre(IsNear({10, 30, 40, 40}), IsNear({60, 10, 60, 80}), IsNear({130, 10, 20, 80})));
}

TEST_F(Layouts, ColumnFollowsItsChildrenAndLeavesThemAloneOtherwise) {
    UIRect& column = Group("ColumnLayout: {align: Bottom, expandWidth: true}",
                           _square + _square + "{components: [LayoutElement: {ignoreLayout: true}]}");
    const auto lower = IsNear({0, 0, 300, 40}), upper = IsNear({0, 40, 300, 40}), whole = IsNear({0, 0, 300, 100});
    EXPECT_THAT(Places(column), ElementsAre(upper, lower, whole));
    column.Object().Get<ColumnLayout>().SetReverseArrangement(true);
    EXPECT_THAT(Places(column), ElementsAre(lower, upper, whole));
    column.Object().Child(0).Destroy();
    EXPECT_THAT(Places(column), ElementsAre(lower, whole));

    // Moving a child does not make the column lay out again, so it stays there over a frame until
    // Rebuild is called.
    column.Object().Child(0).SetPosition({150, 60});
    EXPECT_THAT(Places(column), ElementsAre(upper, whole));
    Layout::Rebuild(column.Object());
    EXPECT_THAT(column.Object().Child(0).Get<UIRect>().WorldBounds(), lower);
}

TEST_F(Layouts, UncontrolledChildrenKeepTheirSize) {
    UIRect& row = Group("RowLayout: {controlWidth: false, expandWidth: true, align: Center}", _square + _square);
    // Only the width is left to the child, so the 60 holds while the height goes back to 40. The
    // spare 200 is split evenly into slots of 160 and 140, and each child is centred in its slot.
    row.Object().Child(0).Get<UIRect>().SetSize({60, 10});
    EXPECT_THAT(Places(row), ElementsAre(IsNear({50, 30, 60, 40}), IsNear({210, 30, 40, 40})));
}

TEST_F(Layouts, GridWrapsAndSettlesInOneFrameWhenAResizeChangesItsCells) {
    // Two cells and the gap take 145 + 10 + 145 = 300, exactly the width, so the third cell wraps.
    UIRect& grid = Group("GridLayout: {cellSize: [145, 30], spacing: 10}", _square + _square + _square);
    EXPECT_THAT(Places(grid),
                ElementsAre(IsNear({0, 70, 145, 30}), IsNear({155, 70, 145, 30}), IsNear({0, 30, 145, 30})));

    // The handler changes the cells in answer to the resize, and the single frame in Places must
    // already show the result: one cell of 100 by 20 to a row.
    grid.onResized.Add(&grid, [&] { grid.Object().Get<GridLayout>().SetCellSize({grid.Size().x, 20}); });
    grid.SetSize({100, 100});
    EXPECT_THAT(Places(grid),
                ElementsAre(IsNear({0, 80, 100, 20}), IsNear({0, 50, 100, 20}), IsNear({0, 20, 100, 20})));
}

TEST_F(Layouts, FittedHeightFollowsWrappedTextThroughNestedGroups) {
    // The text gets 100 - 2 * 5 = 90 units of width, and its height must come back up through the
    // row and the column to the panel. A line is 24.2 high at size 20, and the padding adds 10.
    // Tabular digits are equally wide, so the wrapping does not depend on which digits are used.
    const UIRect& panel = Spawn(R"(
        components: [UIRect: {size: 100}, ColumnLayout: {padding: 5}, ContentSizeFitter: {height: true}]
        children:
          - components: [RowLayout]
            children: [{name: Text, components: [Label: {text: "111", size: 20, wrap: true, tabular: true}]}])")
                              .Get<UIRect>();
    RunFrames();
    EXPECT_NEAR(panel.Size().y, 10 + 24.2, 0.1);
    Named("Text").Get<Label>().SetText("11111 22222 33333");
    RunFrames();
    // Only one of the three words fits on a line.
    EXPECT_NEAR(panel.Size().y, 10 + 3 * 24.2, 0.1);
}

TEST_F(Layouts, AspectFitterFollowsItsParent) {
    const auto fitter = [](const std::string& mode) {
        return "{components: [UIRect: {size: 40}, AspectRatioFitter: {aspectRatio: 2, mode: " + mode + "}]},";
    };
    UIRect& parent = Group("CanvasGroup", fitter("FitInParent") + fitter("EnvelopeParent") +
                                              fitter("WidthControlsHeight") + fitter("HeightControlsWidth"));
    // The fitters settle at the first size, so what follows tests their answer to a resize.
    RunFrames();
    parent.SetSize({100, 100});
    // With a ratio of 2 in a parent of 100 by 100, fitting gives 100 by 50 and enveloping 200 by
    // 100, which sticks out 50 on either side. The last two keep one side of 40 and derive the
    // other, 20 or 80, around the same centre.
    EXPECT_THAT(Places(parent), ElementsAre(IsNear({0, 25, 100, 50}), IsNear({-50, 0, 200, 100}),
                                            IsNear({30, 40, 40, 20}), IsNear({10, 30, 80, 40})));
}

} // namespace
} // namespace QuillfenGames::Testing

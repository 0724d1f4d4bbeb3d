/*
 * Checks the components that keep menus usable without a mouse: input triggers, submitting a
 * field, restoring and replacing the selection, wrapping lists and scrolling. Each test shows a
 * small interface, sends keys or mouse input and compares click counts, the selected name or the
 * bounds on screen. The order of the steps matters, as each one starts from the selection that the
 * previous one left.
 */
#include "platform/canvas/CanvasGroup.h"
#include "tests/support/InterfaceTest.h"
#include "ui/navigation/InputActionTriggers.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VeltrimPlok;
using MenuNavigation = InterfaceTest;

TEST_F(MenuNavigation, OnePressFiresOneTriggerOfThoseThatMayFire) {
    Show(R"(
  - {name: First, components: [CanvasGroup, TriggerEventOnInputAction: {inputAction: InputMap/Player/Replay}]}
  - {name: Second, components: [TriggerEventOnInputAction: {inputAction: InputMap/Player/Replay}]}
  - {use: TextField}
)");
    const int& first = Count(The<TriggerEventOnInputAction>("First").onInput);
    const int& second = Count(The<TriggerEventOnInputAction>("Second").onInput);
    // Both triggers listen to the same action, but only the first one fires, and the second press
    // comes too soon after the first to count. The pauses of 0.1 seconds below let the next press
    // count again.
    Press(Key::R, Key::R);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
    RunSeconds(0.1);
    // A group that is not interactable silences its trigger, so the press falls to the second one.
    The<CanvasGroup>("First").SetInteractable(false);
    Press(Key::R);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
    RunSeconds(0.1);
    Select("TextField");
    // With the text field selected the key is meant for typing, so the trigger has to stay silent.
    Press(Key::R);
    EXPECT_EQ(second, 1);
}

TEST_F(MenuNavigation, SubmittingAFieldClicksItsButtonWhileThatIsInteractable) {
    Show(R"(
  - {use: TextField, components: [SelectOnEnable, ClickButtonOnInputSubmit: {button: Button}]}
  - {use: Button, components: [DisableButtonAfterFirstClick]}
)");
    const int& clicks = ClicksOf("Button");
    // The first Enter clicks the button, which then disables itself, so the second one must not
    // get through.
    Press(Key::Enter, Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuNavigation, AClosingPanelGivesTheSelectionBackAndALostOneIsReplaced) {
    Show(R"(
  - {use: Button, name: Fallback, at: [0, -100], components: [SelectWhenNothingElseIsSelected]}
  - {use: Button, name: Opener, at: [0, 200]}
  - name: Panel
    active: false
    components: [UIRect, SelectPreviouslySelectedElement]
    children: [{use: Button, name: Back, components: [SelectOnEnable]}]
)");
    Select("Opener");
    Named("Panel").SetActive(true);
    EXPECT_EQ(SelectedName(), "Back");
    // Closing the panel takes the selected Back button away with it. The selection returns to the
    // button that had it before the panel opened.
    Named("Panel").SetActive(false);
    EXPECT_EQ(SelectedName(), "Opener");
    Named("Opener").SetActive(false);
    // Opener vanishes without a panel to restore anything, so the fallback gets a frame in which
    // to take over.
    RunFrames();
    EXPECT_EQ(SelectedName(), "Fallback");
}

TEST_F(MenuNavigation, TheEndsOfAListWrapAroundAndHoveringHighlights) {
    Show(R"(
  - components: [ColumnLayout, WrapAroundAutomaticNavigation]
    children:
      - {use: Button, name: Top, components: [SelectOnEnable]}
      - use: Button
        name: Middle
        components: [HighlightSelectedUIElement: {_objectsToActivateWhenSelected: [Glow]}]
        children: [{name: Glow, active: false, components: [ScaleRotateButtonWhenSelected: {_button: Middle}]}]
      - {use: Button, name: Bottom}
)");
    Press(Key::UpArrow);
    EXPECT_EQ(SelectedName(), "Bottom");
    // Hovering also moves the selection to Middle, which activates Glow, and Glow in turn enlarges
    // its button to 1.1.
    VirtualPlayer::MoveMouse(CenterOf("Middle"));
    RunFrames();
    EXPECT_FLOAT_EQ(Named("Middle").LocalScale().x, 1.1f);
    // From Middle the first step reaches Bottom and the second wraps to Top. The mouse has not
    // moved, yet Middle must shrink back once it loses the selection.
    Press(Key::DownArrow, Key::DownArrow);
    EXPECT_EQ(SelectedName(), "Top");
    EXPECT_EQ(Named("Middle").LocalScale().x, 1);
}

TEST_F(MenuNavigation, BothScrollAidsKeepTheSelectionInViewAtAnyScale) {
    for (const glm::ivec2 size : {glm::ivec2(320, 180), {2560, 1440}}) {
        // Uses one aid at a time: either a component on the scroll view or one on every item. The
        // empty string leaves the other component list empty.
        for (const auto& [onView, onItem] :
             {std::pair("ScrollSelectedIntoView", ""), {"", "ScrollToSelectedElement"}}) {
            Headless().Resize(size);
            std::string items;
            for (int i = 0; i < 8; ++i)
                items += fmt::format("{{use: Button, name: Item{}, size: [300, 400], components: [{}]}},", i, onItem);
            SceneObject& screen =
                Show(fmt::format("  - {{use: ScrollView, components: [{}], items: [{}]}}", onView, items));
            Select("Item0");
            for (int step = 0; step < 14; ++step) {
                Press(step < 7 ? Key::DownArrow : Key::UpArrow);
                // Steps 0 to 6 go down to items 1 to 7, and steps 7 to 13 come back up to items 6
                // to 0; step 7, for example, gives 13 - 7 = 6.
                const Rect item = BoundsOf(fmt::format("Item{}", step < 7 ? step + 1 : 13 - step));
                // The selected item has to be visible as a whole, with a tolerance of one unit at
                // both edges.
                EXPECT_TRUE(item.y > -1 && item.Max().y < size.y + 1) << onView << onItem << size.y << " step " << step;
            }
            VirtualPlayer::MoveMouse({100, 100});
            VirtualPlayer::TurnWheel(-20);
            RunFrames(3);
            // The list has scrolled down until the selected first item lies above the upper edge.
            // The aids must not pull it back while the selection stays the same.
            EXPECT_GT(BoundsOf("Item0").y, size.y) << "the wheel may leave the selection behind";
            screen.Destroy();
            RunFrames();
        }
    }
}

} // namespace

} // namespace QuillfenGames::Testing

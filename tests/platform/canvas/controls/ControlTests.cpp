/*
 * Drives sliders, dropdowns, scroll views and text fields as a player would, with simulated mouse,
 * finger, wheel, keys and gamepad. Show builds a screen from a YAML list of items, input is queued
 * through VirtualPlayer or Press, and the state is checked once frames have processed it. The
 * screen is 1280 by 720 with y pointing up, which the literal coordinates rely on.
 */
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/TextField.h"
#include "tests/support/InterfaceTest.h"

namespace QuillfenGames::Testing {
namespace {

using Widgets = InterfaceTest;

TEST_F(Widgets, ASliderFollowsThePointerAndStepsWithKeys) {
    Show("  - {use: Slider, size: [434, 60], value: 0}"); // its track runs from 440 to 840
    Slider& slider = The<Slider>("Slider");
    // (540 - 440) / 400 = 0.25.
    VirtualPlayer::HoldMouse({540, 360});
    RunFrames();
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    // The pointer is far off the slider by now. The drag goes on regardless, and the value stops
    // at 1.
    VirtualPlayer::ReleaseMouse({1200, 20});
    RunFrames();
    EXPECT_EQ(slider.Value(), 1);
    // Each of the two presses takes off 0.05. Nothing selects the slider explicitly, so the mouse
    // press must have done it. The knob then sits at 440 + 0.9 * 400 = 800.
    Press(Key::LeftArrow, GamepadButton::Left);
    EXPECT_NEAR(slider.Value(), 0.9f, 1e-4f);
    EXPECT_NEAR(CenterOf("Knob").x, 800, 0.01f);
}

TEST_F(Widgets, ADropdownChoosesOrCancelsAndGetsTheSelectionBack) {
    Show("  - {use: Dropdown, options: [One, Two, Three]}\n  - {use: Button, at: [0, -70]}");
    Dropdown& dropdown = The<Dropdown>("Dropdown");
    Select("Dropdown");
    // Space opens the list, the arrow moves to Two, and Escape closes it without taking that
    // choice.
    Press(Key::Space, Key::DownArrow, Key::Escape);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 0);
    // The third arrow finds no further option and stays on Three. It must not wander off to the
    // button below the list.
    Press(Key::Space, Key::DownArrow, Key::DownArrow, Key::DownArrow, Key::Enter);
    EXPECT_EQ(The<Label>("Dropdown/Caption").Text(), "Three");
    EXPECT_EQ(SelectedName(), "Dropdown");

    Click("Dropdown");
    Click("DropdownItem");
    EXPECT_EQ(dropdown.Value(), 0);
    Click("Dropdown");
    // A click on the dropdown while its list is open closes the list and does not open it anew.
    Click("Dropdown");
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Widgets, ALongListOpensUpwardOnScreenWithTheChosenOptionInView) {
    // The dropdown is centred only 60 units above the bottom of the screen, so there is no room
    // for the list below it.
    Show("  - {use: Dropdown, at: [0, -300]}");
    The<Dropdown>("Dropdown").AddOptions(std::vector<std::string>(40, "Option"));
    The<Dropdown>("Dropdown").SetValue(30);
    Click("Dropdown");
    const Rect panel = BoundsOf("DropdownList/Panel");
    EXPECT_GE(panel.y, 90);
    EXPECT_LE(panel.Max().y, 720);
    // The selected option is number 30 of a long list, so it is inside the panel only if the list
    // opens already scrolled to it.
    EXPECT_TRUE(panel.Contains(Selection::Current()->Position()));
}

TEST_F(Widgets, ADragFromAButtonScrollsGlidesAndClicksNothing) {
    Show("  - {use: ScrollView, items: [{use: Button, size: [300, 3000]}]}");
    // A reference to the running count, so the check at the end sees later clicks too.
    const int& clicks = ClicksOf("Button");
    const float start = CenterOf("Button").y;
    VirtualPlayer::PutFinger({300, 100});
    for (float y = 120; y <= 300; y += 20) {
        VirtualPlayer::MoveFinger({300, y});
        RunFrames();
    }
    // The finger went from 100 to 300, and the content must follow it all the way, with nothing
    // lost before the drag is recognised.
    EXPECT_NEAR(CenterOf("Button").y - start, 200, 0.1f);
    VirtualPlayer::LiftFinger({300, 300});
    RunSeconds(3);
    // More than 400 means that the content glided on by over 200 after the finger was lifted.
    EXPECT_GT(CenterOf("Button").y - start, 400);
    EXPECT_EQ(clicks, 0);

    VirtualPlayer::MoveMouse({300, 300});
    // The wheel acts on what is under the mouse, hence the move before it. The turn is larger than
    // the way back, so the content stops at its starting place.
    VirtualPlayer::TurnWheel(100);
    RunFrames();
    EXPECT_NEAR(CenterOf("Button").y, start, 0.1f);
}

TEST_F(Widgets, ContentThatFitsStaysAtTheTop) {
    Show("  - {use: ScrollView, padding: 0, items: [{use: Button}]}");
    ScrollView& view = The<ScrollView>("Screen/ScrollView");
    // Neither call may move content that has no room to scroll: the position stays 0 and the
    // button still touches the top edge at 720.
    view.SetNormalizedPosition(Vertical, 0.5f);
    view.MoveContent({0, -50});
    EXPECT_EQ(view.NormalizedPosition(Vertical), 0);
    EXPECT_EQ(BoundsOf("Button").Max().y, 720);
}

TEST_F(Widgets, TypingNeitherNavigatesNorSubmits) {
    Show("  - {use: TextField, text: Player, onSubmit: [{on: Button, call: Button.Select}]}\n  - {use: Button, at: [0, "
         "-100]}");
    Select("TextField");
    // S and Space would otherwise navigate and submit. Each is held for 0.6 seconds so that a
    // repeated move would show as well. The first letter replaces Player, because selecting the
    // field selects its text.
    for (const auto& [key, text] : {std::pair(Key::S, "s"), {Key::Space, " "}, {Key::D, "d"}}) {
        VirtualPlayer::Hold(key);
        VirtualPlayer::Type(text);
        RunSeconds(0.6);
        VirtualPlayer::Release(key);
    }
    EXPECT_EQ(The<TextField>("TextField").Text(), "s d");
    EXPECT_EQ(SelectedName(), "TextField");

    // The button is both the neighbour below and the target of onSubmit, so all the ways out tried
    // here end on it. Text input must be off afterwards.
    const auto leaves = [&](auto control) {
        Select("TextField");
        Press(control);
        return SelectedName() == "Button" && !Input::TextInputEnabled();
    };
    for (const Key key : {Key::DownArrow, Key::Enter, Key::Escape})
        EXPECT_TRUE(leaves(key)) << EnumName(key);
    for (const GamepadButton button : {GamepadButton::Down, GamepadButton::ButtonSouth})
        EXPECT_TRUE(leaves(button)) << EnumName(button);
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsOnlyWhatFits) {
    Show("  - {use: TextField, maxLength: 5}");
    const TextField& field = The<TextField>("TextField");
    Select("TextField");
    // The line break and the invalid byte are dropped, and the five characters left fill the
    // field, so none of the x's fit.
    VirtualPlayer::Type("ї\n\xFF😀{é}" + std::string(1000, 'x'));
    RunFrames();
    EXPECT_EQ(field.Text(), "ї😀{é}");
    // The caret steps back over the closing brace, Backspace deletes é, and Delete at the start
    // removes ї. Each takes a whole character, however many bytes it has.
    Press(Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete);
    EXPECT_EQ(field.Text(), "😀{}");
    Input::Push(KeyEvent{.Code = Key::RightArrow, .Shift = true});
    VirtualPlayer::Type("ab");
    // Shift and the arrow selected the emoji, which ab replaced. The click lands to the right of
    // the short text and puts the caret at its end, so Backspace deletes the closing brace.
    VirtualPlayer::Click(CenterOf("TextField"));
    RunFrames();
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "ab{");
}

TEST_F(Widgets, TheCaretOfALongTextStaysInsideTheField) {
    Show("  - {use: TextField, maxLength: 0}");
    Select("TextField");
    VirtualPlayer::Type(std::string(1000, 'W'));
    // End and Home put the caret at the two extremes of the text, so the view has to scroll both
    // ways.
    for (const Key key : {Key::End, Key::Home}) {
        Press(key);
        EXPECT_TRUE(BoundsOf("Area").Contains(CenterOf("Caret")));
    }
}

} // namespace

} // namespace QuillfenGames::Testing

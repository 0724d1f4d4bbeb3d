/*
 * Tests how pointer, key and gamepad input becomes clicks and selection changes. One screen serves
 * all the tests: A, B, C and D in a column 100 units apart, Side to the right, and a modal layer
 * that starts inactive. Tests send input, run frames and then read the selection and the click
 * counters, which are references and therefore stay current.
 */
#include "platform/canvas/CanvasGroup.h"
#include "tests/support/InterfaceTest.h"

namespace QuillfenGames::Testing {
namespace {

class InterfaceEvents : public InterfaceTest {
protected:
    InterfaceEvents() {
        Show(R"(
  - {use: Button, name: A, at: [0, 200], components: [CanvasGroup]}
  - {use: Button, name: B, at: [0, 100]}
  - {use: Button, name: C, at: [0, 0], size: [100, 60]}
  - {use: Button, name: D, at: [0, -100]}
  - {use: Button, name: Side, at: [400, 60]}
  - {name: Layer, active: false, components: [UIRect, ModalLayer], children: [{use: Button, name: Inside, at: [-400, 0]}]}
)");
    }
};

TEST_F(InterfaceEvents, AClickIsAPressAndAReleaseOnTheSameButton) {
    using namespace VirtualPlayer;
    const int &a = ClicksOf("A"), &b = ClicksOf("B");
    Tap(CenterOf("A"));
    // The namespace is needed because the fixture's own Click, which takes a name, hides this one.
    VirtualPlayer::Click(CenterOf("A"));
    RunFrames();
    EXPECT_EQ(a, 2);

    // None of these may count: a release on another button, a tap on B while a finger already
    // rests on A, and a press cut short by the loss of focus.
    HoldMouse(CenterOf("A"));
    ReleaseMouse(CenterOf("B"));
    PutFinger(CenterOf("A"));
    Tap(CenterOf("B"), 1);
    Input::Push(FocusLostEvent{});
    RunFrames();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(SelectedName(), "A");
    EXPECT_EQ(Selection::Cause(), SelectionCause::Pointer);
}

TEST_F(InterfaceEvents, NavigationPrefersWhatLiesStraightAheadAndSkipsWhatIsOutOfUse) {
    The<Button>("B").SetInteractable(false);
    Select("A");
    // B is shut off, so the move passes over it to C, straight below, and not to Side.
    Press(Key::S);
    EXPECT_EQ(SelectedName(), "C");
    EXPECT_EQ(Selection::Cause(), SelectionCause::Navigation);
    // The only button on the left belongs to the inactive layer, so the selection stays.
    Press(GamepadButton::Left);
    EXPECT_EQ(SelectedName(), "C");
    Press(GamepadButton::Right);
    EXPECT_EQ(SelectedName(), "Side");
}

TEST_F(InterfaceEvents, AHeldDirectionRepeatsAfterAPause) {
    Select("A");
    VirtualPlayer::TiltStick({0, -1});
    // The first step is taken at once, and after 0.3 seconds no repeat has come yet. By 0.7
    // seconds two more steps have led to D, the lowest button, where further repeats would not
    // show.
    RunSeconds(0.3);
    EXPECT_EQ(SelectedName(), "B");
    RunSeconds(0.4);
    EXPECT_EQ(SelectedName(), "D");
}

TEST_F(InterfaceEvents, APressFromBeforeTheSelectionDoesNotSubmit) {
    const int& clicks = ClicksOf("A");
    InputAction& tap = Input::Shared("InputMap").GetAction("Player/ButtonTap");
    tap.Enable();
    // A becomes selected by the very press that submits a selected button. That press began too
    // early to count, while each of the three later ones clicks.
    tap.onPerformed.Add(Lifetime::Forever(), [](const InputContext&) { The<Button>("A").Select(); });
    VirtualPlayer::Hold(Key::Space);
    RunSeconds(1);
    VirtualPlayer::Release(Key::Space);
    RunFrames();
    EXPECT_EQ(clicks, 0);
    Press(Key::Space, Key::Enter, GamepadButton::ButtonSouth);
    EXPECT_EQ(clicks, 3);
}

TEST_F(InterfaceEvents, AButtonThatIsShutOffOrHiddenTakesNothing) {
    const int& clicks = ClicksOf("A");
    Select("A");
    The<CanvasGroup>("A").SetInteractable(false);
    Press(Key::Enter);
    Click("A");
    // A is made interactable again so that the last press tests hiding alone.
    The<CanvasGroup>("A").SetInteractable(true);
    Named("A").SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceEvents, AModalLayerKeepsTheSelectionAndThenGrantsTheLatestWish) {
    const int& clicks = ClicksOf("B");
    Select("A");
    Named("Layer").SetActive(true);
    Select("Inside");
    // The open layer refuses D but remembers it. When the layer closes, the selection goes to D,
    // the latest wish, and not back to A, and it does so without waiting for a frame.
    Select("D");
    Press(Key::RightArrow);
    Click("B");
    EXPECT_EQ(SelectedName(), "Inside");
    EXPECT_EQ(clicks, 0);
    Named("Layer").SetActive(false);
    EXPECT_EQ(SelectedName(), "D");
}

TEST_F(InterfaceEvents, KeysDoNothingBehindTheLoadingScreen) {
    const int& clicks = ClicksOf("B");
    SceneObject& curtain = Spawn("use: LoadingScreen");
    Select("B");
    Press(Key::Space, Key::DownArrow);
    EXPECT_EQ(clicks, 0);
    curtain.Destroy();
    // The curtain is gone only after a frame. The click that follows also proves that the earlier
    // arrow key left B selected.
    RunFrames();
    Press(Key::Space);
    EXPECT_EQ(clicks, 1);
}

} // namespace

} // namespace QuillfenGames::Testing

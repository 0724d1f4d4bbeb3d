/*
 * Pushes virtual key, mouse, touch and gamepad events, runs a frame and compares what the actions,
 * the touch list, the typed input or the control scheme make of them. Events wait in a queue until
 * a frame runs, so several pushed before one RunFrames count as happening within that frame. Most
 * tests watch actions of the shared InputMap through an ActionLog, which also enables them.
 */
#include "platform/input/InputActionReference.h"
#include "platform/input/PlayerInput.h"
#include "tests/platform/input/ActionLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VirtualPlayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class InputTest : public EngineTest {
protected:
    // Returns the action of the shared instance, so a handler added through one call is there for
    // the next.
    static InputAction& Action(std::string_view name) { return Input::Shared("InputMap").GetAction(name); }
    // Builds a separate set of actions from the same definition, which a test can enable or
    // destroy without touching the shared one.
    static auto NewInstance() { return std::make_unique<InputActions>(*Assets::Load<InputDefinition>("InputMap")); }

    const Tracked owner;
};

TEST_F(InputTest, EveryPressWithinOneFrameIsATapButKeyRepeatIsNot) {
    ActionLog tap(Action("ButtonTap"));
    Press(Key::Space);
    Hold(Key::Space);
    Input::Push(KeyEvent{.Code = Key::Space, .Repeat = true});
    // Nothing is raised yet: pushing an event merely queues it.
    EXPECT_THAT(tap.Take(), IsEmpty());
    RunFrames();
    // Space is pressed twice in the frame, and the first press is canceled in between. The repeat
    // adds nothing, and the last press has no cancellation because the key is still down.
    EXPECT_THAT(tap.Take(),
                ElementsAre("started space", "performed space", "canceled space", "started space", "performed space"));
}

TEST_F(InputTest, ClicksAndTouchesCarryWhereTheyBegan) {
    ActionLog tap(Action("ButtonTap"));
    Click({0, 0});
    // Not bound to the tap, so it leaves no line.
    Click({5, 5}, MouseButton::RightButton);
    HoldMouse({30, 40});
    // Moves after the press; the line must still say 30,40, where the button went down.
    MoveMouse({50, 60});
    ReleaseMouse({70, 80});
    PutFinger({10, 20}, 7);
    MoveFinger({15, 25}, 7);
    // A second finger while finger 7 is down is no new press. After finger 7 lifts, the tap at (1,
    // 2) counts.
    Tap({90, 90}, 8);
    LiftFinger({15, 25}, 7);
    Tap({1, 2}, 8);
    Press(GamepadButton::ButtonSouth);
    RunFrames();
    EXPECT_THAT(tap.TakePerformed(),
                ElementsAre("leftButton 0,0", "leftButton 30,40", "press 10,20", "press 1,2", "buttonSouth"));
}

TEST_F(InputTest, AHeldControlDoesNotSwallowAnothersPress) {
    ActionLog tap(Action("ButtonTap"));
    Hold(GamepadButton::ButtonSouth, 1);
    // The pad button is still down when Space comes. It is interrupted to make way for the new
    // press, and its own release afterwards adds no line.
    Hold(Key::Space);
    Release(GamepadButton::ButtonSouth, 1);
    RunFrames();
    EXPECT_THAT(tap.Take(), ElementsAre("started buttonSouth", "performed buttonSouth", "interrupted buttonSouth",
                                        "started space", "performed space"));
}

TEST_F(InputTest, UsagesAndTwiceBoundControlsActOnce) {
    ActionLog submit(Action("Submit")), cancel(Action("Cancel")), pause(Action("PauseMenuButton"));
    // Escape belongs to both Cancel and the pause action, and each must hear it once. The click
    // further down performs none of the three.
    for (Key key : {Key::Enter, Key::NumpadEnter, Key::Escape})
        Press(key);
    for (GamepadButton button : {GamepadButton::ButtonSouth, GamepadButton::ButtonEast, GamepadButton::Start})
        Press(button);
    Click({1, 1});
    RunFrames();
    EXPECT_THAT(submit.TakePerformed(), ElementsAre("enter", "numpadEnter", "buttonSouth"));
    EXPECT_THAT(cancel.TakePerformed(), ElementsAre("escape", "buttonEast"));
    EXPECT_THAT(pause.TakePerformed(), ElementsAre("escape", "start"));
}

TEST_F(InputTest, NavigationComesFromKeysPadAndATremblingStick) {
    ActionLog navigate(Action("Navigate"));
    Hold(Key::W);
    Hold(Key::LeftArrow);
    Release(Key::W);
    RunFrames();
    // Up and left together are scaled to length 1, hence 0.7071. Letting go of W changes the value
    // again, so that line names w although left is what remains.
    EXPECT_THAT(navigate.TakePerformed(), ElementsAre("w 0,1", "leftArrow -0.7071,0.7071", "w -1,0"));
    EXPECT_EQ(Action("Navigate").Value(), Vec2(-1, 0));

    Release(Key::LeftArrow);
    Press(GamepadButton::Down);
    // 0.3 is too little to count and 0.55 is a press. Trembling down to 0.45 neither releases it
    // nor lets the next 0.55 press again, so the four tilts give one "right".
    for (float tilt : {0.3f, 0.55f, 0.45f, 0.55f, -1.0f, 0.0f})
        TiltStick({tilt, 0});
    RunFrames();
    EXPECT_THAT(navigate.TakePerformed(), ElementsAre("dpad 0,-1", "right 1,0", "left -1,0"));
    EXPECT_EQ(Action("Navigate").Value(), Vec2(0));
}

TEST_F(InputTest, PointingStartsFromWhereTheMouseIsAndEveryNotchCounts) {
    MoveMouse({3, 4});
    RunFrames();
    // The mouse moved a frame before this action was enabled, yet the action reports the position
    // from then.
    ActionLog point(Action("Point")), wheel(Action("ScrollWheel"));
    TurnWheel(1);
    TurnWheel(1);
    RunFrames();
    EXPECT_THAT(point.TakePerformed(), ElementsAre("position 3,4"));
    EXPECT_THAT(wheel.TakePerformed(), ElementsAre("scroll 0,1", "scroll 0,1"));
    // The action raises each notch by itself, while this value adds up those of the frame and
    // falls back to zero in the next.
    EXPECT_EQ(Input::MouseScroll(), Vec2(0, 2));
    RunFrames();
    EXPECT_EQ(Input::MouseScroll(), Vec2(0));
}

TEST_F(InputTest, LosingTheFocusOrAPadLetsGo) {
    ActionLog tap(Action("ButtonTap")), click(Action("Click"));
    Hold(GamepadButton::ButtonSouth, 3);
    // No release ever comes from a pad that is pulled out, so its removal has to end the press.
    Input::Push(GamepadRemovedEvent{3});
    RunFrames();
    EXPECT_EQ(tap.Take().back(), "interrupted buttonSouth");

    HoldMouse({1, 1});
    PutFinger({2, 2});
    Hold(Key::Space);
    Input::Push(FocusLostEvent{});
    RunFrames();
    EXPECT_EQ(tap.Take().back(), "interrupted space");
    // The interruptions come in the reverse order of the presses.
    EXPECT_THAT(click.Take(),
                ElementsAre("performed leftButton", "performed press", "interrupted press", "interrupted leftButton"));
    EXPECT_FALSE(Input::IsPressed(MouseButton::LeftButton));

    // Space was never released, but the lost focus let go of it, so this counts as a new press.
    Hold(Key::Space);
    RunFrames();
    EXPECT_THAT(tap.TakePerformed(), ElementsAre("space"));
}

TEST_F(InputTest, APressDoesNotReachTheActionThatItEnables) {
    ActionLog tap(Action("ButtonTap")), submit(Action("Submit"));
    // The log has just enabled Submit; the test needs it off until the handler runs.
    Action("Submit").Disable();
    // Space is bound to both actions. Submit is enabled while that press is being handled and must
    // first hear the next one.
    Action("ButtonTap").onStarted.Add(&owner, [](const InputContext&) { Action("Submit").Enable(); });
    Press(Key::Space);
    RunFrames();
    EXPECT_THAT(submit.Take(), IsEmpty());
    Press(Key::Space);
    RunFrames();
    EXPECT_THAT(submit.TakePerformed(), ElementsAre("space"));
}

TEST_F(InputTest, HandlersMayDestroyTheirInstanceOrThrow) {
    auto doomed = NewInstance(), faulty = NewInstance();
    doomed->Enable();
    faulty->GetAction("ButtonTap").Enable();
    // Destroys the whole set of actions from within one of its own events.
    doomed->GetAction("ButtonTap").onStarted.Add(&owner, [&](const InputContext&) { doomed.reset(); });
    faulty->GetAction("ButtonTap").onStarted.Add(&owner, [](const InputContext&) { throw std::runtime_error("Oops"); });
    Action("ButtonTap").Enable();
    std::vector<std::string> performed;
    // Hears every instance, not just the shared one.
    Input::onActionPerformed.Add(&owner,
                                 [&](const InputContext& context) { performed.push_back(context.Action->Name()); });

    Press(Key::Space);
    RunFrames();
    // One name, from the shared action: the destroyed instance and the one that threw do not get
    // as far as performing, and neither keeps the press from the others.
    EXPECT_THAT(performed, ElementsAre("ButtonTap"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Oops"));
}

TEST_F(InputTest, EachTouchShowsItsBeginningAndItsEnd) {
    using enum TouchPhase;
    // Runs a frame and lists the phases of its touches.
    const auto nextFrame = [&] {
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.Phase);
        return phases;
    };
    PutFinger({1, 1}, 1);
    MoveFinger({2, 2}, 1);
    Tap({5, 5}, 2);
    PutFinger({6, 6}, 2);
    // Finger 3 was never put down, so lifting it makes no touch.
    LiftFinger({9, 9}, 3);
    // Finger 1, the tap of finger 2 and its second landing are three touches. Each shows its
    // beginning first, even where a move or the end came in the same frame.
    EXPECT_THAT(nextFrame(), ElementsAre(Began, Began, Began));
    MoveFinger({7, 7}, 2);
    // The end of the tap was held back for this frame. The new touch of finger 2 is separate from
    // it and has moved.
    EXPECT_THAT(nextFrame(), ElementsAre(Stationary, Ended, Moved));
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(2, 2));
    LiftFinger({2, 2}, 1);
    LiftFinger({7, 7}, 2);
    EXPECT_THAT(nextFrame(), ElementsAre(Ended, Ended));
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(InputTest, TypingKeepsItsOrderAndRepeats) {
    // Text is dropped while text input is off and does not turn up later.
    Type("unheard");
    RunFrames();
    EXPECT_THAT(Input::Typed(), IsEmpty());

    Input::SetTextInputEnabled(true);
    Hold(Key::Backspace);
    Type("é");
    Input::Push(KeyEvent{.Code = Key::Backspace, .Repeat = true});
    Release(Key::Backspace);
    RunFrames();
    // The key, the text and the repeated key are kept in the order they came; the release is not
    // among them.
    ASSERT_EQ(Input::Typed().size(), 3u);
    EXPECT_EQ(std::get<TextEvent>(Input::Typed()[1]).Text, "é");
    EXPECT_EQ(std::get<KeyEvent>(Input::Typed()[2]).Code, Key::Backspace);
}

TEST_F(InputTest, TheControlSchemeFollowsTheLastDevice) {
    auto& player = Spawn("components: [PlayerInput: {_actions: InputMap}]").Get<PlayerInput>();
    // Starts with the scheme before any input, so the list shows that Hold(Key::A) changes
    // nothing.
    std::vector<std::string> schemes{std::string(player.CurrentControlScheme())};
    player.onControlsChanged.Add(&owner,
                                 [&](PlayerInput& input) { schemes.emplace_back(input.CurrentControlScheme()); });
    Hold(Key::A);
    Tap({1, 1});
    // Too slight a tilt to count as use of the gamepad.
    TiltStick({0.2, 0});
    Click({1, 1});
    Press(GamepadButton::Start);
    // A release must not bring the keyboard's scheme back.
    Release(Key::A);
    RunFrames();
    EXPECT_THAT(schemes, ElementsAre("Keyboard", "Touchscreen", "Mouse", "Gamepad"));
}

TEST_F(InputTest, DataNamesAnActionOfTheSharedInstance) {
    // Reads a reference as a field of a data file would be read, so an error can name the file and
    // line.
    const auto read = [](const std::string& yaml) {
        InputActionReference reference;
        ReadField(Node::Parse(yaml, "test.yaml"), reference, nullptr);
        return reference.Get();
    };
    // Compares addresses: the reference must lead to the shared action itself, not to an equal
    // copy.
    EXPECT_EQ(read("InputMap/Player/Hide Ghost"), &Action("Hide Ghost"));
    // An action sought in the wrong map, an unknown definition and a name without its path.
    for (const char* wrong : {"InputMap/UI/Replay", "Other/Player/Replay", "Replay"})
        EXPECT_THAT([&] { read(wrong); }, ThrowsMessage<DataError>(HasSubstr("test.yaml:1"))) << wrong;
}

TEST_F(InputTest, ABrokenDefinitionSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n{oops}", "input/Bad.json:3"},
        {R"({"path": "<Keyboard>/spaec", "action": "Jump"})", "<Keyboard>/spaec"},
        {R"({"path": "<Keyboard>/space", "action": "Duck"})", "Duck"},
        {R"({"path": "<Keyboard>/space", "action": "Jump", "interactions": "Hold"})", "Hold"},
        {R"({"path": "<Keyboard>/space", "action": "Jump", "isPartOfComposite": true})", "follows no composite"},
    };
    for (const auto& [binding, complaint] : cases) {
        // Replaces the same file in each round, so a definition that failed to load must be read
        // afresh at the next attempt.
        AddData("input/Bad.json", R"({"maps": [{"name": "Map", "actions": [{"name": "Jump", "type": "Button"}],)"
                                  R"("bindings": [)" +
                                      std::string(binding) + R"(]}], "controlSchemes": []})");
        EXPECT_THAT([] { Input::Shared("Bad"); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace QuillfenGames::Testing

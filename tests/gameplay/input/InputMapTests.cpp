/*
 * Checks the typed wrapper around the input definition: enabling, listeners, masks, devices,
 * lookup and a broken definition. Virtual key presses and clicks are queued and take effect when
 * frames run; an ActionLog or a Listener then tells what arrived. Each InputMap has its own
 * actions and state, which several tests show by holding a second one beside the first.
 */
#include "gameplay/input/InputMap.h"
#include "tests/platform/input/ActionLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace Testing::VirtualPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

using InputMapTest = EngineTest;

/// Notes a letter for each event of each action.
struct Listener : Tracked, InputMap::IPlayerActions {
    void OnButtonTap(const InputContext&) override { Heard += 't'; }
    void OnPauseMenuButton(const InputContext&) override { Heard += 'p'; }
    void OnInstantFeedbackButton(const InputContext&) override { Heard += 'f'; }
    void OnReplay(const InputContext&) override { Heard += 'r'; }
    void OnHideGhost(const InputContext&) override { Heard += 'g'; }

    std::string Heard;
};

TEST_F(InputMapTest, InstancesAndTheirMapsAreEnabledApart) {
    InputMap map, other;
    ActionLog tap(map.Player().ButtonTap()), otherTap(other.Player().ButtonTap());
    EXPECT_TRUE(map.Player().enabled());
    EXPECT_FALSE(map.UI().enabled());
    other.Disable();
    Hold(Key::Space);
    RunFrames();
    // The key is still held, so disabling the map ends the running action with an interruption
    // instead of leaving it open.
    map.Player().Disable();
    EXPECT_THAT(tap.Take(), ElementsAre("started space", "performed space", "interrupted space"));
    EXPECT_THAT(otherTap.Take(), IsEmpty());

    map.Dispose();
    // Access after Dispose throws; it does not return a dead action.
    EXPECT_THROW(map.Player().ButtonTap(), MissingReferenceError);
}

TEST_F(InputMapTest, ListenersHearAllThreeEventsOnce) {
    InputMap map;
    map.Enable();
    Listener first, second;
    map.Player().AddCallbacks(&first);
    // Adding the same listener twice has no further effect: each key below gives three letters,
    // not six.
    map.Player().AddCallbacks(&first);
    for (Key key : {Key::Space, Key::Escape, Key::F1, Key::R, Key::G})
        Press(key);
    RunFrames();

    // Replaces the listeners so far, which is why the first hears nothing from here on.
    map.Player().SetCallbacks(&second);
    // This listener is destroyed at the end of the statement. The map must skip it when R is
    // pressed, not call into freed memory.
    map.Player().AddCallbacks(std::make_unique<Listener>().get());
    Press(Key::R);
    RunFrames();
    map.Player().RemoveCallbacks(&second);
    Press(Key::G);
    RunFrames();
    // Each press starts, performs and ends its action, which makes three letters per key, in the
    // order of the presses.
    EXPECT_EQ(first.Heard, "tttpppfffrrrggg");
    EXPECT_EQ(second.Heard, "rrr");
}

TEST_F(InputMapTest, MaskAndDevicesNarrowWhatIsHeard) {
    InputMap map;
    ActionLog tap(map.Player().ButtonTap());
    const auto tapWithEverything = [&] {
        // One press for the keyboard, the mouse and each of two gamepads, so the log shows which
        // of the four got through.
        Press(Key::Space);
        Click({1, 2});
        Press(GamepadButton::ButtonSouth, 0);
        Press(GamepadButton::ButtonSouth, 1);
        RunFrames();
        return tap.TakePerformed();
    };
    map.SetBindingMask(InputBinding{.Groups = map.MouseScheme().BindingGroup});
    EXPECT_THAT(tapWithEverything(), ElementsAre("leftButton 1,2"));
    // The mask must be lifted first, or it would shut out the gamepad as well.
    map.SetBindingMask({});
    map.SetDevices(std::vector<InputDevice>{{DeviceKind::Gamepad, 1}});
    // One entry, although both gamepads pressed the button: the device list names gamepad 1 alone.
    EXPECT_THAT(tapWithEverything(), ElementsAre("buttonSouth"));
}

TEST_F(InputMapTest, ActionsAndBindingsCanBeLookedUp) {
    InputMap map, other;
    InputAction* next = &map.UI().CategorySwitchNext();
    EXPECT_EQ(map.FindAction("UI/CategorySwitchNext"), next);
    EXPECT_EQ(map.FindAction(next->Id()), next);
    // The map's name is part of the lookup, so an action of UI is not found under Player.
    EXPECT_EQ(map.FindAction("Player/CategorySwitchNext"), nullptr);
    EXPECT_TRUE(map.Contains(next));
    // Both maps come from the same definition, but membership goes by the action object, not by
    // its name.
    EXPECT_FALSE(other.Contains(next));
    EXPECT_EQ(std::distance(map.begin(), map.end()), 13);

    InputAction* found = nullptr;
    // Returns the index of the binding and hands out its action through the second parameter; -1
    // stands for no match.
    EXPECT_EQ(map.FindBinding({.Path = "<Mouse>/forwardButton"}, found), 2);
    EXPECT_EQ(found, next);
    EXPECT_EQ(map.FindBinding({.Path = "<Keyboard>/z"}, found), -1);
}

TEST_F(InputMapTest, ADefinitionWithoutItsActionsIsRefused) {
    // Takes the place of the real definition, with a Player map that has no actions, so the
    // constructor fails at once and not at the first use of an action.
    AddData("input/InputMap.json",
            R"({"maps": [{"name": "Player", "actions": [], "bindings": []}], "controlSchemes": []})");
    EXPECT_THROW(InputMap(), InputNotFoundError);
}

} // namespace
} // namespace QuillfenGames::VeltrimPlok

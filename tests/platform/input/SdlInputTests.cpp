/*
 * Turns SDL events into input and checks what the actions of the shared input map report.
 * Hand-built events go straight to Translate, while a virtual gamepad posts its events to SDL's
 * own queue, which Pump empties into Translate. In both cases frames run before the ActionLogs,
 * made beforehand, are read.
 */
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "tests/platform/input/ActionLog.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

using testing::ElementsAre;

class SdlInputTest : public EngineTest {
protected:
    static InputAction& Action(std::string_view name) { return Input::Shared("InputMap").GetAction(name); }

    /// A window of 400 by 300 on a display of double density.
    void Translate(const SDL_Event& event) { sdl.Translate(event, {400, 300}, {800, 600}); }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Translate(event);
        RunFrames();
    }

    SdlInput sdl;
};

TEST_F(SdlInputTest, PointsArePixelsFromTheBottomLeft) {
    ActionLog tap(Action("ButtonTap"));
    // A mouse position counts from the middle of its window point: x is (10 + 0.5) * 2 = 21, and
    // y, left out and so 0, is 600 - 0.5 * 2 = 599. A finger's position is a share of the window:
    // 0.25 * 800 = 200 and (1 - 0.75) * 600 = 150.
    Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10}});
    Translate({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.75f}});
    RunFrames();
    EXPECT_THAT(tap.TakePerformed(), ElementsAre("leftButton 21,599", "press 200,150"));
}

TEST_F(SdlInputTest, LettersWorkInAnyKeyboardLayout) {
    ActionLog replay(Action("Replay"));
    // Each key pairs a physical place with the letter it types. A Latin letter decides by itself,
    // so R counts at the place of O and P does not count at the place of R; a letter outside Latin
    // falls back to the place.
    const SDL_Keysym dvorakR{SDL_SCANCODE_O, SDLK_r}, dvorakP{SDL_SCANCODE_R, SDLK_p}, cyrillic{SDL_SCANCODE_R, U'к'};
    for (const auto& [key, presses] : {std::pair(dvorakR, 1u), {dvorakP, 0u}, {cyrillic, 1u}}) {
        Translate({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
        Translate({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = key}});
        RunFrames();
        EXPECT_EQ(replay.TakePerformed().size(), presses) << key.sym;
    }
}

TEST_F(SdlInputTest, AGamepadMayComeAndGo) {
    ActionLog tap(Action("ButtonTap")), navigate(Action("Navigate")), hide(Action("Hide Ghost"));
    // The second round shows that a pad can return after leaving with its button and stick still
    // held.
    for (int round = 0; round < 2; ++round) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        Pump();
        // SDL finds a joystick by instance only while it is open, so a result here means that the
        // Pump above made the input code open the new pad.
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(pad, nullptr);
        // A trigger's axis rests at its minimum, not at 0. The log is then emptied, so that only
        // the full pull below is counted.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        Pump();
        hide.Take();

        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        // SDL's vertical axis grows downwards, so its minimum is up, reported as 0,1.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
        Pump();
        EXPECT_THAT(tap.TakePerformed(), ElementsAre("buttonSouth"));
        EXPECT_THAT(navigate.TakePerformed(), ElementsAre("up 0,1"));
        EXPECT_THAT(hide.TakePerformed(), ElementsAre("leftTrigger"));

        SDL_JoystickDetachVirtual(index);
        Pump();
        // Nothing was released, so the values can return to zero only because the pad went away.
        EXPECT_EQ(Action("ButtonTap").Value(), Vec2(0));
        EXPECT_EQ(Action("Navigate").Value(), Vec2(0));
    }
}

} // namespace
} // namespace QuillfenGames::Testing

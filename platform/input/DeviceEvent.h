#pragma once

#include "platform/base/Math.h"
#include "platform/input/InputDevice.h"

#include <string>
#include <variant>

// What the devices report. Positions are screen points: pixels from the bottom left.
namespace QuillfenGames {

/// `Repeat` marks the keyboard's auto-repeat, which edits text but presses nothing.
struct KeyEvent {
    Key Code = Key::Space;
    bool Down = true;
    bool Repeat = false;
    bool Shift = false;
    bool Control = false;
};

/// Typed or pasted UTF-8.
struct TextEvent {
    std::string Text;
};

struct MouseMoveEvent {
    Vec2 Position{0};
};

struct MouseButtonEvent {
    MouseButton Button = MouseButton::LeftButton;
    bool Down = true;
    Vec2 Position{0};
};

/// In notches of the wheel; y is positive away from the player.
struct MouseScrollEvent {
    Vec2 Delta{0};
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
};

struct GamepadButtonEvent {
    int Pad = 0;
    GamepadButton Button = GamepadButton::ButtonSouth;
    bool Down = true;
};

/// A stick runs from -1 to 1, positive to the right and up; a trigger from 0 to 1.
struct GamepadAxisEvent {
    int Pad = 0;
    GamepadAxis Axis = GamepadAxis::LeftStickX;
    float Value = 0;
};

struct GamepadRemovedEvent {
    int Pad = 0;
};

struct FocusLostEvent {};

using DeviceEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseScrollEvent, Touch,
                                 GamepadButtonEvent, GamepadAxisEvent, GamepadRemovedEvent, FocusLostEvent>;

} // namespace QuillfenGames

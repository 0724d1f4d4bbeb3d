#pragma once

#include <cstdint>

namespace QuillfenGames {

enum class DeviceKind : uint8_t { Keyboard, Mouse, Touchscreen, Gamepad };
inline constexpr int DeviceKindCount = 4;

/// There is one keyboard, one mouse and one touch screen; only gamepads are told apart by their id.
struct InputDevice {
    DeviceKind Kind = DeviceKind::Keyboard;
    int Id = 0;

    bool operator==(const InputDevice&) const = default;
};

// A binding's path names each of the following by its enumerator with a small first letter: "<Keyboard>/upArrow".

// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, NumpadEnter, Escape, Tab, Backspace, Delete, Home, End,
    UpArrow, DownArrow, LeftArrow, RightArrow, F1
};

/// The four directions of the pad are "dpad/up" and so on.
enum class GamepadButton : uint8_t {
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, Start, Select, LeftShoulder, RightShoulder,
    Up, Down, Left, Right
};
// clang-format on

enum class MouseButton : uint8_t { LeftButton, RightButton, MiddleButton, BackButton, ForwardButton };

enum class GamepadAxis : uint8_t { LeftStickX, LeftStickY, LeftTrigger, RightTrigger };

} // namespace QuillfenGames

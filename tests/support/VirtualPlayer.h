#pragma once

#include "platform/input/Input.h"

/// The player's hands. Each call queues device events, which take effect in the next frame.
namespace QuillfenGames::Testing::VirtualPlayer {

inline void Hold(Key key) {
    Input::Push(KeyEvent{key, true});
}

inline void Release(Key key) {
    Input::Push(KeyEvent{key, false});
}

inline void Press(Key key) {
    Hold(key);
    Release(key);
}

inline void Type(std::string text) {
    Input::Push(TextEvent{std::move(text)});
}

inline void Hold(GamepadButton button, int pad = 0) {
    Input::Push(GamepadButtonEvent{pad, button, true});
}

inline void Release(GamepadButton button, int pad = 0) {
    Input::Push(GamepadButtonEvent{pad, button, false});
}

inline void Press(GamepadButton button, int pad = 0) {
    Hold(button, pad);
    Release(button, pad);
}

inline void TiltStick(Vec2 direction, int pad = 0) {
    Input::Push(GamepadAxisEvent{pad, GamepadAxis::LeftStickX, direction.x});
    Input::Push(GamepadAxisEvent{pad, GamepadAxis::LeftStickY, direction.y});
}

inline void MoveMouse(Vec2 point) {
    Input::Push(MouseMoveEvent{point});
}

inline void HoldMouse(Vec2 point, MouseButton button = MouseButton::LeftButton) {
    Input::Push(MouseButtonEvent{button, true, point});
}

inline void ReleaseMouse(Vec2 point, MouseButton button = MouseButton::LeftButton) {
    Input::Push(MouseButtonEvent{button, false, point});
}

inline void Click(Vec2 point, MouseButton button = MouseButton::LeftButton) {
    HoldMouse(point, button);
    ReleaseMouse(point, button);
}

inline void TurnWheel(float notchesUp) {
    Input::Push(MouseScrollEvent{{0, notchesUp}});
}

inline void PutFinger(Vec2 point, int finger = 0) {
    Input::Push(Touch{finger, TouchPhase::Began, point});
}

inline void MoveFinger(Vec2 point, int finger = 0) {
    Input::Push(Touch{finger, TouchPhase::Moved, point});
}

inline void LiftFinger(Vec2 point, int finger = 0) {
    Input::Push(Touch{finger, TouchPhase::Ended, point});
}

inline void Tap(Vec2 point, int finger = 0) {
    PutFinger(point, finger);
    LiftFinger(point, finger);
}

} // namespace QuillfenGames::Testing::VirtualPlayer

/*
 * Turns SDL events into the events that Input takes. Translate sorts them by type; keys, buttons
 * and axes go through lookups, and codes without a counterpart are dropped. Points are handed on
 * in pixels with y going up, whereas SDL counts down from the top. SDL reports the buttons and
 * axes of a gamepad once it is open, so the device events keep a table of open gamepads, which the
 * destructor closes. SyncTextInput has to be called again after Input changes its wish for text.
 */
#include "platform/input/SdlInput.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace QuillfenGames {
namespace {

// Compares as int, because SDL's events carry buttons and axes as plain integers while the tables
// are keyed by SDL's enums.
template <class From, class To, size_t Count>
std::optional<To> LookUp(const std::pair<From, To> (&table)[Count], int from) {
    const auto found =
        std::ranges::find_if(table, [&](const auto& row) { return static_cast<int>(row.first) == from; });
    return found != std::end(table) ? std::optional(found->second) : std::nullopt;
}

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::NumpadEnter},
    {SDLK_ESCAPE, Key::Escape},    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_UP, Key::UpArrow},       {SDLK_DOWN, Key::DownArrow}, {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow}, {SDLK_F1, Key::F1}};

constexpr std::pair<int, MouseButton> MouseButtons[] = {{SDL_BUTTON_LEFT, MouseButton::LeftButton},
                                                        {SDL_BUTTON_RIGHT, MouseButton::RightButton},
                                                        {SDL_BUTTON_MIDDLE, MouseButton::MiddleButton},
                                                        {SDL_BUTTON_X1, MouseButton::BackButton},
                                                        {SDL_BUTTON_X2, MouseButton::ForwardButton}};

constexpr std::pair<SDL_GameControllerButton, GamepadButton> GamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::Right}};

constexpr std::pair<SDL_GameControllerAxis, GamepadAxis> GamepadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger}};

/// A letter is the one printed on the key; in a layout of another alphabet, the one that its place has in QWERTY.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Both ranges run from A to Z without a gap, so the difference is the enumerator: SDLK_c gives
    // 2, which is Key::C. The symbol goes before the place, so the key at QWERTY's Q gives Key::A
    // on an AZERTY keyboard.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<Key>(key.sym - SDLK_a);
    if (const std::optional<Key> named = LookUp(NamedKeys, key.sym))
        return named;
    // Reached when the symbol is neither a Latin letter nor a named key, as on a Cyrillic layout.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(key.scancode - SDL_SCANCODE_A);
    return std::nullopt;
}

void PushKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> code = KeyOf(event.keysym);
    if (!code)
        return;
    const KeyEvent key{*code, event.state == SDL_PRESSED, event.repeat != 0, (event.keysym.mod & KMOD_SHIFT) != 0,
                       (event.keysym.mod & KMOD_CTRL) != 0};
    Input::Push(key);
    // SDL sends no text event for a paste, so one is made here, after the key itself. Holding the
    // keys pastes again with each repeat.
    if (key.Down && key.Control && key.Code == Key::V && Input::TextInputEnabled()) {
        // SDL returns a copy that the caller has to release with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard && *clipboard)
            Input::Push(TextEvent{clipboard.get()});
    }
}

/// Fingers on a touchpad move the mouse; they are nowhere on the screen.
bool IsTouchpad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that is not listed counts as a screen, so its touches still get through.
    return false;
}

void PushTouch(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 pixelSize) {
    // SDL gives finger positions as fractions of the window, with y going down. On 1000 by 800
    // pixels, (0.25, 0.25) becomes (250, 600).
    if (!IsTouchpad(event.touchId))
        Input::Push(Touch{event.fingerId, phase, Vec2(event.x, 1 - event.y) * pixelSize});
}

void PushAxis(const SDL_ControllerAxisEvent& event) {
    if (const std::optional<GamepadAxis> axis = LookUp(GamepadAxes, event.axis)) {
        // SDL's range is -32768 to 32767, so the lowest value would come out just below -1 without
        // the limit.
        const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        // SDL reports a stick pushed up as negative; the flip makes up positive, as it is for
        // screen points.
        Input::Push(GamepadAxisEvent{event.which, *axis, *axis == GamepadAxis::LeftStickY ? -value : value});
    }
}

} // namespace

SdlInput::SdlInput() {
    // A touch that also arrived as a click would be two taps.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse case: a click must not arrive as a touch as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes SDL name buttons by place and not by label, so that SDL_CONTROLLER_BUTTON_A is the
    // lower one, as ButtonSouth expects.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A failure costs only the gamepads. The flag keeps the destructor from quitting a subsystem
    // that did not start.
    _hasGamepadSupport = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_hasGamepadSupport)
        Log::Warning("Gamepads will not work: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    // Gamepads are closed while their subsystem still runs.
    for (const auto& [id, gamepad] : _gamepads)
        SDL_GameControllerClose(gamepad);
    if (_hasGamepadSupport)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
    // The middle of the pixel, so that the top row and the bottom row both lie inside the screen.
    const auto screenPoint = [&](int x, int y) {
        // Scales window units to pixels after turning y around. In a window of 800 by 600 with
        // 1600 by 1200 pixels, (0, 0) becomes (1, 1199). The lower limit of 1 avoids a division by
        // zero for a window without size.
        return Vec2(x + 0.5f, windowSize.y - (y + 0.5f)) * pixelSize / glm::max(windowSize, Vec2(1));
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(event.key);
    case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
    case SDL_MOUSEMOTION: return Input::Push(MouseMoveEvent{screenPoint(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<MouseButton> button = LookUp(MouseButtons, event.button.button))
            Input::Push(MouseButtonEvent{*button, event.button.state == SDL_PRESSED,
                                         screenPoint(event.button.x, event.button.y)});
        return;
    // The precise values keep the fractions of a smooth scroll, which the whole-number fields
    // lose.
    case SDL_MOUSEWHEEL: return Input::Push(MouseScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return PushTouch(event.tfinger, TouchPhase::Began, pixelSize);
    case SDL_FINGERMOTION: return PushTouch(event.tfinger, TouchPhase::Moved, pixelSize);
    case SDL_FINGERUP: return PushTouch(event.tfinger, TouchPhase::Ended, pixelSize);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<GamepadButton> button = LookUp(GamepadButtons, event.cbutton.button))
            Input::Push(GamepadButtonEvent{event.cbutton.which, *button, event.cbutton.state == SDL_PRESSED});
        return;
    case SDL_CONTROLLERAXISMOTION: return PushAxis(event.caxis);
    // Here `which` is a device index; in the other gamepad events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: return OpenGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return CloseGamepad(event.cdevice.which);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Push(FocusLostEvent{});
        return;
    default: return;
    }
}

void SdlInput::SyncTextInput() {
    // Acts only when the two disagree, so repeated calls do not restart text input.
    if ((SDL_IsTextInputActive() == SDL_TRUE) != Input::TextInputEnabled())
        Input::TextInputEnabled() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::OpenGamepad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Opening the same gamepad twice would raise SDL's reference count, and the single close would
    // not release it.
    if (_gamepads.contains(id))
        return;
    if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex))
        _gamepads.emplace(id, gamepad);
    else
        Log::Warning("Could not open a gamepad: {}", SDL_GetError());
}

void SdlInput::CloseGamepad(SDL_JoystickID id) {
    // For an id that was not opened, extract gives an empty node and nothing is closed. The
    // removal is still reported below.
    if (const auto gamepad = _gamepads.extract(id))
        SDL_GameControllerClose(gamepad.mapped());
    Input::Push(GamepadRemovedEvent{id});
}

} // namespace QuillfenGames

/*
 * Keeps the current values of the devices' controls and tells the enabled actions when one
 * changes. Events wait in a queue until Update applies them in order; the Apply overloads turn
 * them into control values, and Set stores a value before it notifies anyone, so handlers read the
 * new state. Handlers run in the middle of this and may register, disable or destroy actions, so
 * the loops go over lists that were copied or swapped first.
 */
#include "platform/input/Input.h"

#include "platform/base/Log.h"

namespace QuillfenGames {
namespace {

// A stick or trigger lets go later than it presses, so that trembling at the threshold is one press.
constexpr float PressPoint = 0.5f;
constexpr float ReleasePoint = 0.375f;

} // namespace

Input::Input() {
    for (DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Touchscreen})
        _devices.push_back({{kind}});
    _queue.reserve(64);
    _due.reserve(64);
}

InputActions& Input::Shared(std::string_view definitionName) {
    auto& shared = Get()._shared;
    auto found = shared.find(definitionName);
    if (found == shared.end())
        found = shared.emplace(definitionName, *Assets::Load<InputDefinition>(definitionName)).first;
    return found->second;
}

bool Input::IsPressed(MouseButton button) {
    return Get().StateOf({DeviceKind::Mouse}).IsPressed(static_cast<int>(button));
}

void Input::Register(std::span<InputAction* const> actions) {
    // Actions that are gone leave empty references, swept out here so that the list does not grow
    // with each instance that comes and goes.
    std::erase(_actions, nullptr);
    _actions.insert(_actions.end(), actions.begin(), actions.end());
}

// Settles who listens before any handler runs: an action that a press enables does not hear that same press.
template <class Step>
void Input::ForEachEnabledAction(Step step) {
    _listening.clear();
    std::ranges::copy_if(_actions, std::back_inserter(_listening),
                         [](const Ref<InputAction>& action) { return action && action->Enabled(); });
    // An action that an earlier handler destroyed is null by now; one that was disabled is still
    // called, and turns the change away itself.
    for (const Ref<InputAction>& action : _listening) {
        if (action)
            Log::Guarded([&] { step(*action); });
    }
}

void Input::Update() {
    _touches.BeginFrame();
    _typed.clear();
    _scroll = Vec2(0);
    // Runs before the queue, so it sees what was held at the end of the last frame, and a press
    // still waiting there arrives as a fresh one.
    ForEachEnabledAction([this](InputAction& action) { action.CheckInitialState(_devices); });

    // What a handler pushes during the loop lands in the other vector and waits for the next
    // frame.
    _due.swap(_queue);
    for (const DeviceEvent& event : _due)
        std::visit([this](const auto& one) { Apply(one); }, event);
    _due.clear();
}

void Input::Apply(const KeyEvent& event) {
    if (event.Down)
        _typed.emplace_back(event);
    if (!event.Repeat)
        SetButton(StateOf({DeviceKind::Keyboard}), static_cast<int>(event.Code), event.Down);
}

void Input::Apply(const TextEvent& event) {
    if (_textInputEnabled)
        _typed.emplace_back(event);
}

void Input::Apply(const MouseMoveEvent& event) {
    Set(StateOf({DeviceKind::Mouse}), Controls::MousePosition, event.Position);
}

void Input::Apply(const MouseButtonEvent& event) {
    // Moves the pointer first, so that a handler of the press finds it where the click fell.
    Apply(MouseMoveEvent{event.Position});
    SetButton(StateOf({DeviceKind::Mouse}), static_cast<int>(event.Button), event.Down);
}

void Input::Apply(const MouseScrollEvent& event) {
    DeviceState& mouse = StateOf({DeviceKind::Mouse});
    _scroll += event.Delta;
    Set(mouse, Controls::MouseScroll, event.Delta);
    // Zeroed without telling the actions: a second step of (0, 1) would otherwise equal the stored
    // value and be dropped by Set.
    mouse.Values[Controls::MouseScroll] = Vec2(0);
}

// The primary touch is a finger that lands while no primary touch is down.
void Input::Apply(const Touch& event) {
    const std::span slots = std::span(_fingers).first(Controls::TouchSlots);
    const bool lands = event.Phase == TouchPhase::Began;
    if (lands && std::ranges::count(slots, event.Finger) > 0)
        Apply(Touch{event.Finger, TouchPhase::Canceled, event.Position});

    // A landing finger looks for an empty slot, any other event for the slot that follows its
    // finger. When all slots are taken the touch is ignored, and so are its later moves.
    const std::optional<int64_t> wanted = lands ? std::nullopt : std::optional(event.Finger);
    const auto slot = std::ranges::find(slots, wanted);
    if (slot == slots.end())
        return;
    _touches.Apply(event);
    // If 7 is the primary touch, 8 lands and 7 lifts, then 8 does not take over: its moves look
    // for 8 in an entry that is now empty. The next finger to land does.
    if (_fingers[Controls::PrimaryTouch] == wanted)
        SetTouch(Controls::PrimaryTouch, event);
    SetTouch(static_cast<int>(slot - slots.begin()), event);
}

void Input::Apply(const GamepadButtonEvent& event) {
    DeviceState& pad = StateOf({DeviceKind::Gamepad, event.Pad});
    SetButton(pad, static_cast<int>(event.Button), event.Down);

    const auto held = [&](GamepadButton button) { return pad.Values[static_cast<size_t>(button)].x; };
    using enum GamepadButton;
    Set(pad, Controls::Dpad, Normalized({held(Right) - held(Left), held(Up) - held(Down)}));
}

void Input::Apply(const GamepadAxisEvent& event) {
    DeviceState& pad = StateOf({DeviceKind::Gamepad, event.Pad});
    const auto push = [&](int index, float amount) {
        // At 0.4 a control that is down stays down, while one that is up stays up.
        SetButton(pad, index, amount >= (pad.IsPressed(index) ? ReleasePoint : PressPoint));
    };
    const auto tilt = [&](int negative, int positive) {
        // Frees the opposite half first: going from -0.8 to 0.9, left is released before right is
        // pressed. At 0 both halves let go.
        push(event.Value < 0 ? positive : negative, 0);
        push(event.Value < 0 ? negative : positive, std::abs(event.Value));
    };
    switch (event.Axis) {
    case GamepadAxis::LeftStickX: return tilt(Controls::StickLeft, Controls::StickRight);
    case GamepadAxis::LeftStickY: return tilt(Controls::StickDown, Controls::StickUp);
    case GamepadAxis::LeftTrigger: return push(Controls::LeftTrigger, event.Value);
    case GamepadAxis::RightTrigger: return push(Controls::RightTrigger, event.Value);
    }
}

void Input::Apply(const GamepadRemovedEvent& event) {
    const InputDevice pad{DeviceKind::Gamepad, event.Pad};
    // Must come before the erasure, or actions would go on holding a press that nothing can
    // release.
    ReleaseAll(StateOf(pad));
    std::erase_if(_devices, [&](const DeviceState& state) { return state.Device == pad; });
}

void Input::Apply(const FocusLostEvent&) {
    for (int slot = 0; slot < Controls::TouchSlots; ++slot) {
        const Vec2 position = StateOf({DeviceKind::Touchscreen}).Values[Controls::TouchPosition(slot)];
        // Ended through Apply, as ReleaseAll clears control values only and would leave the finger
        // in _fingers and _touches.
        if (const std::optional<int64_t> finger = _fingers[slot])
            Apply(Touch{*finger, TouchPhase::Canceled, position});
    }
    for (DeviceState& state : _devices)
        ReleaseAll(state);
}

DeviceState& Input::StateOf(InputDevice device) {
    const auto found = std::ranges::find(_devices, device, &DeviceState::Device);
    return found != _devices.end() ? *found : _devices.emplace_back(DeviceState{device});
}

void Input::Set(DeviceState& state, int index, Vec2 value, bool interrupted) {
    if (std::exchange(state.Values[index], value) == value)
        return;
    // A return to zero is no use of a device, so a release leaves the last kind alone.
    if (value != Vec2(0))
        NoteUseOf(state.Device.Kind);
    ForEachEnabledAction([&](InputAction& action) { action.OnControlChanged(state, index, interrupted); });
}

void Input::SetButton(DeviceState& state, int index, bool down, bool interrupted) {
    Set(state, index, {down ? 1 : 0, 0}, interrupted);
}

void Input::SetTouch(int slot, const Touch& event) {
    DeviceState& screen = StateOf({DeviceKind::Touchscreen});
    const bool down = event.Phase != TouchPhase::Ended && event.Phase != TouchPhase::Canceled;
    _fingers[slot] = down ? std::optional(event.Finger) : std::nullopt;
    if (event.Phase == TouchPhase::Began) {
        Set(screen, Controls::TouchStartPosition(slot), event.Position);
        // A new finger points anew, even at the very spot where the last one lifted.
        screen.Values[Controls::TouchPosition(slot)] = Vec2(NAN);
    }
    // NAN equals nothing, so after a landing Set always sees a change here. The press comes last,
    // when both positions are in place for its handlers.
    Set(screen, Controls::TouchPosition(slot), event.Position);
    SetButton(screen, Controls::TouchPress(slot), down, event.Phase == TouchPhase::Canceled);
}

// Everything is at rest before anyone is told, so that letting go of two opposite keys is no step in either direction.
void Input::ReleaseAll(DeviceState& state) {
    std::bitset<Controls::MaxPerDevice> held;
    for (int index = 0; index < Controls::MaxPerDevice; ++index) {
        // Positions have no rest value: the pointer stays where it was.
        held[index] =
            state.Values[index] != Vec2(0) && InputControl{state.Device, index}.Type() != ControlType::Position;
        if (held[index])
            state.Values[index] = Vec2(0);
    }
    for (int index = 0; index < Controls::MaxPerDevice; ++index) {
        if (held[index])
            ForEachEnabledAction([&](InputAction& action) { action.OnControlChanged(state, index, true); });
    }
}

void Input::NoteUseOf(DeviceKind kind) {
    if (std::exchange(_lastKind, kind) != kind)
        Log::Guarded([] { onDeviceKindChanged.Raise(); });
}

} // namespace QuillfenGames

/*
 * Decides what a changed control means for one action, and raises its events. Input calls in once
 * the device state holds the new value; Read finds the binding that answers, and FollowPress or
 * PassThrough acts on the result. _active holds the press or value under way and is brought up to
 * date before handlers run, so they see the action as it now stands. A handler may disable or
 * destroy the action, which Raise reports by returning false.
 */
#include "platform/input/InputAction.h"

#include "platform/input/Input.h"

namespace QuillfenGames {

void InputAction::Enable() {
    // Enabling an action that is already enabled does not make another check due.
    if (!std::exchange(_enabled, true))
        _initialCheckDue = _definition.InitialStateCheck;
}

void InputAction::Disable() {
    _enabled = false;
    _initialCheckDue = false;
    // The flags are cleared by now, so a handler of the cancel finds the action disabled.
    if (_active)
        Cancel(true);
}

void InputAction::OnControlChanged(const DeviceState& state, int index, bool interrupted) {
    // An earlier handler of the same change may have disabled the action since Input chose its
    // listeners.
    if (!_enabled || (_filter.Devices && std::ranges::count(*_filter.Devices, state.Device) == 0))
        return;
    const std::optional<Reading> reading = Read(state, index);
    if (!reading)
        return;
    if (_definition.Type == InputActionType::Button)
        FollowPress(*reading, interrupted);
    else
        PassThrough(*reading, interrupted);
}

void InputAction::CheckInitialState(std::span<const DeviceState> devices) {
    if (!std::exchange(_initialCheckDue, false))
        return;
    const Lifetime life = Life();
    for (const DeviceState& state : devices) {
        // Any handler may destroy the action, so its life is asked before each control.
        for (int index = 0; index < Controls::MaxPerDevice && life.IsAlive(); ++index) {
            if (state.Values[index] != Vec2(0))
                OnControlChanged(state, index, false);
        }
    }
}

bool InputAction::Allows(const InputBinding& binding) const {
    return !_filter.BindingMask || binding.Matches(*_filter.BindingMask);
}

// The first binding that uses the control answers for it, so a control that is bound twice acts once.
std::optional<InputAction::Reading> InputAction::Read(const DeviceState& state, int index) const {
    const InputControl control{state.Device, index};
    for (size_t place = 0; place < Bindings().size(); ++place) {
        const InputBinding& binding = Bindings()[place];
        if (binding.IsComposite) {
            if (std::optional<Reading> reading = ReadComposite(place, state, control))
                return reading;
        } else if (!binding.IsPartOfComposite && binding.Controls.Contains(control) && Allows(binding)) {
            const Vec2 value = state.Values[index];
            return Reading{control, control.Type(), value, value != Vec2(0) || control.Type() == ControlType::Position,
                           place};
        }
    }
    return std::nullopt;
}

// All parts are read from the device that changed. "OneModifier" answers to its modifier alone: its value is what
// the other part held at the press, and is as good at the screen's corner (0, 0) as anywhere else.
std::optional<InputAction::Reading> InputAction::ReadComposite(size_t head, const DeviceState& state,
                                                               const InputControl& control) const {
    const bool isDirection = Bindings()[head].Path == "2DVector";
    const std::span<const InputBinding> rest = Bindings().subspan(head + 1);
    // A composite's parts follow its head directly, up to the first binding that is no part.
    const std::span parts(rest.begin(), std::ranges::find(rest, false, &InputBinding::IsPartOfComposite));
    const auto usesControl = [&](const InputBinding& part) {
        return part.Controls.Contains(control) && (isDirection || part.Name == "modifier") && Allows(part);
    };
    if (std::ranges::none_of(parts, usesControl))
        return std::nullopt;

    // The first part with a value speaks for its role: with two keys bound to "up", releasing one
    // while the other is held keeps up at 1.
    const auto valueOf = [&](std::string_view role) {
        for (const InputBinding& part : parts) {
            if (const Vec2 value = part.Controls.Read(state); part.Name == role && value != Vec2(0) && Allows(part))
                return value;
        }
        return Vec2(0);
    };
    if (!isDirection)
        return Reading{control, ControlType::Position, valueOf("binding"), valueOf("modifier").x != 0, head};
    // Right and up give (1, 1), scaled to about (0.71, 0.71).
    const Vec2 direction = Normalized({valueOf("right").x - valueOf("left").x, valueOf("up").x - valueOf("down").x});
    return Reading{control, ControlType::Direction, direction, direction != Vec2(0), head};
}

void InputAction::FollowPress(const Reading& reading, bool interrupted) {
    // A composite is one press whichever of its parts changes: adding right to a held up does not
    // start it again. Elsewhere, another control or another device makes a new press.
    const bool isHeldPress = _active && _active->Binding == reading.Binding &&
                             _active->Control.Device == reading.Control.Device &&
                             (_active->Control == reading.Control || Bindings()[reading.Binding].IsComposite);
    if (isHeldPress && !reading.Actuated)
        Cancel(interrupted);
    // Reads locals only, as a handler of the cancel may have destroyed the action. Also ignores
    // the release of a control that was displaced: press A, press B, release A.
    if (isHeldPress || !reading.Actuated)
        return;

    if (_active && !Raise(InputPhase::Canceled, *std::exchange(_active, std::nullopt), true))
        return;
    // A wheel step has no release that could end it, so it is never held.
    if (reading.Type != ControlType::Delta)
        _active = reading;
    if (Raise(InputPhase::Started, reading))
        Raise(InputPhase::Performed, reading);
}

void InputAction::PassThrough(const Reading& reading, bool interrupted) {
    if (reading.Actuated && reading.Type != ControlType::Delta)
        _active = reading;
    else if (_active && _active->Binding == reading.Binding)
        _active.reset();
    // Started is never raised on this path: each change is either performed or, at rest, canceled.
    Raise(reading.Actuated ? InputPhase::Performed : InputPhase::Canceled, reading, interrupted);
}

void InputAction::Cancel(bool interrupted) {
    // Needs a value in _active. It is emptied before the event, so a handler that calls Disable
    // does not cancel a second time.
    Raise(InputPhase::Canceled, *std::exchange(_active, std::nullopt), interrupted);
}

bool InputAction::Raise(InputPhase phase, Reading reading, bool interrupted) {
    const bool canceled = phase == InputPhase::Canceled;
    const InputContext context{this,
                               phase,
                               reading.Control,
                               reading.Type == ControlType::Button ? InputValueType::Button : InputValueType::Vector2,
                               canceled ? Vec2(0) : reading.Value,
                               canceled && interrupted};
    const Lifetime life = Life();
    (canceled ? onCanceled : phase == InputPhase::Started ? onStarted : onPerformed).Raise(context);
    if (phase == InputPhase::Performed && life.IsAlive())
        Input::onActionPerformed.Raise(context);
    // Life is asked first, since _enabled is gone with the action.
    return life.IsAlive() && _enabled;
}

} // namespace QuillfenGames

#pragma once

#include "platform/base/Event.h"
#include "platform/input/InputDefinition.h"

#include <optional>
#include <span>
#include <vector>

namespace QuillfenGames {

class InputAction;

enum class InputPhase { Started, Performed, Canceled };
enum class InputValueType { Button, Vector2 };

/// What an action tells its handlers. It is valid during the call only.
struct InputContext {
    const InputAction* Action = nullptr;
    InputPhase Phase = InputPhase::Started;
    /// The control whose change raised the event: of a "OneModifier" press, the modifier.
    InputControl Control;
    InputValueType ValueType = InputValueType::Button;
    /// A button's value is (1, 0). Zero when canceled.
    Vec2 Value{0};
    /// Canceled without the player letting go: the focus or the device was lost, or the action was disabled.
    bool Interrupted = false;
};

/// Narrows what the actions of one instance listen to. Unset means everything.
struct InputFilter {
    std::optional<InputBinding> BindingMask;
    std::optional<std::vector<InputDevice>> Devices;
};

/// One thing the player can do, whichever control does it. Starts disabled.
///
/// A button action follows one press at a time: a press of another control cancels the one that is held and starts
/// anew, so no press is swallowed. A control that is held when the action is enabled does not start it.
class InputAction final : public Tracked {
public:
    InputAction(const InputDefinition::Action& definition, const InputFilter& filter)
        : _definition(definition), _filter(filter) {}

    Event<const InputContext&> onStarted;
    Event<const InputContext&> onPerformed;
    Event<const InputContext&> onCanceled;

    const std::string& Name() const { return _definition.Name; }
    const std::string& Id() const { return _definition.Id; }
    std::span<const InputBinding> Bindings() const { return _definition.Bindings; }
    std::string ToString() const override { return Name(); }

    bool Enabled() const { return _enabled; }
    void Enable();
    /// Cancels a press that is under way.
    void Disable();

    /// The latest value: zero at rest, and for a wheel, whose steps only the events tell.
    Vec2 Value() const { return _active ? _active->Value : Vec2(0); }

    /// For Input: the control has just taken the value that the state holds.
    void OnControlChanged(const DeviceState& state, int index, bool interrupted);
    /// For Input: makes the initial state check, if one is due.
    void CheckInitialState(std::span<const DeviceState> devices);

private:
    struct Reading {
        InputControl Control;
        ControlType Type = ControlType::Button;
        Vec2 Value{0};
        bool Actuated = false;
        /// The place of the binding, or of its composite's head.
        size_t Binding = 0;
    };

    bool Allows(const InputBinding& binding) const;
    std::optional<Reading> Read(const DeviceState& state, int index) const;
    std::optional<Reading> ReadComposite(size_t head, const DeviceState& state, const InputControl& control) const;
    void FollowPress(const Reading& reading, bool interrupted);
    void PassThrough(const Reading& reading, bool interrupted);
    void Cancel(bool interrupted);
    /// False when a handler has disabled or destroyed the action.
    bool Raise(InputPhase phase, Reading reading, bool interrupted = false);

    const InputDefinition::Action& _definition;
    const InputFilter& _filter;
    bool _enabled = false;
    bool _initialCheckDue = false;
    std::optional<Reading> _active;
};

} // namespace QuillfenGames

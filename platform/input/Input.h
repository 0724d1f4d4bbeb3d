#pragma once

#include "platform/base/Ref.h"
#include "platform/base/System.h"
#include "platform/input/InputActions.h"
#include "platform/input/TouchList.h"

#include <map>

namespace QuillfenGames {

/// Text, or a key that went down or repeats.
using Typing = std::variant<TextEvent, KeyEvent>;

/// Turns the devices' events into actions. The events are queued and applied one by one in the frame's input phase,
/// so a press and its release between two frames are still a press and a release.
class Input final : public System<Input> {
public:
    Input();

    /// Any action of any instance.
    static inline Event<const InputContext&> onActionPerformed;
    /// The player has turned to another kind of device.
    static inline Event<> onDeviceKindChanged;

    static void Push(DeviceEvent event) { Get()._queue.push_back(std::move(event)); }

    /// The instance of a definition in data/input/ that scenes share.
    static InputActions& Shared(std::string_view definitionName);

    static DeviceKind LastDeviceKind() { return Get()._lastKind; }
    static std::span<const Touch> Touches() { return Get()._touches.Touches(); }

    static Vec2 MousePosition() { return Get().StateOf({DeviceKind::Mouse}).Values[Controls::MousePosition]; }
    static bool IsPressed(MouseButton button);
    /// The wheel's notches in this frame.
    static Vec2 MouseScroll() { return Get()._scroll; }

    /// What was typed in this frame, in order.
    static std::span<const Typing> Typed() { return Get()._typed; }
    /// A text field turns this on while it is edited. It lets text through, and brings up an on-screen keyboard.
    static bool TextInputEnabled() { return Get()._textInputEnabled; }
    static void SetTextInputEnabled(bool enabled) { Get()._textInputEnabled = enabled; }

    /// For InputActions. Actions hear of a control in the order they were registered.
    void Register(std::span<InputAction* const> actions);

    /// The frame's input phase.
    void Update();

private:
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const MouseScrollEvent& event);
    void Apply(const Touch& event);
    void Apply(const GamepadButtonEvent& event);
    void Apply(const GamepadAxisEvent& event);
    void Apply(const GamepadRemovedEvent& event);
    void Apply(const FocusLostEvent& event);

    DeviceState& StateOf(InputDevice device);
    void Set(DeviceState& state, int index, Vec2 value, bool interrupted = false);
    void SetButton(DeviceState& state, int index, bool down, bool interrupted = false);
    void SetTouch(int slot, const Touch& event);
    void ReleaseAll(DeviceState& state);
    void NoteUseOf(DeviceKind kind);
    template <class Step>
    void ForEachEnabledAction(Step step);

    std::vector<DeviceEvent> _queue, _due;
    std::vector<DeviceState> _devices;
    std::vector<Ref<InputAction>> _actions, _listening;
    std::map<std::string, InputActions, std::less<>> _shared;

    TouchList _touches;
    /// The finger that each touch slot follows.
    std::array<std::optional<int64_t>, Controls::PrimaryTouch + 1> _fingers;
    std::vector<Typing> _typed;
    Vec2 _scroll{0};
    DeviceKind _lastKind = DeviceKind::Keyboard;
    bool _textInputEnabled = false;
};

} // namespace QuillfenGames

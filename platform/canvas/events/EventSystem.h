#pragma once

#include "platform/canvas/events/Pointer.h"
#include "platform/input/InputActionReference.h"

namespace QuillfenGames {

/// While one is enabled, the canvases take part in input. It notes what its actions report, and acts on it after
/// every other listener to the frame's input has.
class EventSystem final : public Component {
public:
    /// Null when there is none.
    static EventSystem* Current() { return s_current.Get(); }

    void Describe(Fields& fields) override;

    /// The frame's phase of interface events.
    void Step();

private:
    using Reaction = void (EventSystem::*)(const InputContext&);

    struct HeldMove {
        MoveDirection Direction;
        InputControl Control;
        double RepeatAt;
    };

    void Wake() override;
    void OnEnabled() override { s_current = this; }
    void OnDisabled() override;

    void Listen(const InputActionReference& action, Reaction reaction);
    void OnPoint(const InputContext& context);
    void OnClick(const InputContext& context);
    void OnScrollWheel(const InputContext& context) { _mouse.Scroll(context.Value); }
    void OnNavigate(const InputContext& context);
    void OnSubmit(const InputContext& context);
    void OnCancel(const InputContext& context);

    Pointer& PointerOf(const InputControl& control);
    void Move();

    static inline Ref<EventSystem> s_current;

    InputActionReference _point, _click, _scrollWheel, _navigate, _submit, _cancel;
    float _repeatDelay = 0.4f, _repeatInterval = 0.1f;

    std::vector<std::pair<Reaction, InputContext>> _due;
    Pointer _mouse{false};
    std::array<Pointer, Controls::PrimaryTouch + 1> _fingers;
    std::optional<HeldMove> _held;
};

} // namespace QuillfenGames

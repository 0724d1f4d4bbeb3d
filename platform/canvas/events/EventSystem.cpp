/*
 * Turns input actions into interface events. The callbacks that Wake registers only note a
 * reaction and its context in _due, and only while this system is s_current. Step sends typed text
 * first, then runs the noted reactions in order, and last repeats a held direction. Reactions
 * move, press or release a pointer, or send to the selected object; a cancel that no text field
 * takes goes to the top modal layer.
 */
#include "platform/canvas/events/EventSystem.h"

#include "platform/canvas/events/Dispatch.h"
#include "platform/canvas/events/ModalLayer.h"
#include "platform/canvas/events/Selection.h"

namespace QuillfenGames {
namespace {

constexpr size_t ExpectedEvents = 64;

/// The selected object, if this frame's presses can be meant for it.
SceneObject* Target() {
    // A null result drops the event, since Send ignores a null object.
    SceneObject* selected = Selection::Current();
    return selected && !Selection::IsUnseen() && Selection::InputReaches(*selected) ? selected : nullptr;
}

bool IsKey(const InputControl& control, Key key) {
    return control.Device.Kind == DeviceKind::Keyboard && control.Index == static_cast<int>(key);
}

bool IsTyping(const InputControl& control) {
    // A gamepad's presses are no typing, so they still move and submit while a text field is
    // selected.
    return control.Device.Kind == DeviceKind::Keyboard && Dispatch::Handles<ITypingHandler>(Selection::Current());
}

MoveDirection NearestDirection(Vec2 value) {
    // On an exact diagonal the vertical direction wins: (0.7, 0.7) gives Up.
    if (std::abs(value.x) > std::abs(value.y))
        return value.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    return value.y < 0 ? MoveDirection::Down : MoveDirection::Up;
}

} // namespace

void EventSystem::Describe(Fields& fields) {
    fields("point", _point);
    fields("click", _click);
    fields("scrollWheel", _scrollWheel);
    fields("navigate", _navigate);
    fields("submit", _submit);
    fields("cancel", _cancel);
    fields("repeatDelay", _repeatDelay);
    fields("repeatInterval", _repeatInterval);
}

void EventSystem::Wake() {
    _due.reserve(ExpectedEvents);
    _mouse.MoveTo(Input::MousePosition());
    Listen(_point, &EventSystem::OnPoint);
    Listen(_click, &EventSystem::OnClick);
    Listen(_scrollWheel, &EventSystem::OnScrollWheel);
    Listen(_navigate, &EventSystem::OnNavigate);
    Listen(_submit, &EventSystem::OnSubmit);
    Listen(_cancel, &EventSystem::OnCancel);
}

void EventSystem::OnDisabled() {
    if (s_current == this)
        s_current = nullptr;
    // While this system isn't s_current, the release that would end the repeat goes unnoted.
    _held.reset();
}

void EventSystem::Listen(const InputActionReference& action, Reaction reaction) {
    if (!action)
        return;
    const auto note = [this, reaction](const InputContext& context) {
        if (s_current == this)
            _due.emplace_back(reaction, context);
    };
    action->onPerformed.Add(this, note);
    // Both phases lead to the same reaction, which tells them apart by the context's Phase.
    action->onCanceled.Add(this, note);
    action->Enable();
}

void EventSystem::Step() {
    // The target is looked up for each entry, since handling one may move the selection.
    for (const Typing& typing : Input::Typed())
        Dispatch::Send(Target(), &ITypingHandler::OnTyped, typing);

    // By index and by copy, since a reaction that disables an action adds to the list.
    for (size_t i = 0; i < _due.size(); ++i) {
        const std::pair due = _due[i];
        Log::Guarded([&] { (this->*due.first)(due.second); }, this);
    }
    _due.clear();

    // One repeat at most in a step, with the next counted from now, so a long frame is not
    // followed by a burst of moves. The time is set before Move, whose handlers may disable this
    // system and so empty _held.
    if (_held && Time::RealNow() >= _held->RepeatAt) {
        _held->RepeatAt = Time::RealNow() + _repeatInterval;
        Move();
    }
}

Pointer& EventSystem::PointerOf(const InputControl& control) {
    return control.Device.Kind == DeviceKind::Touchscreen ? _fingers.at(Controls::TouchSlotOf(control.Index)) : _mouse;
}

void EventSystem::OnPoint(const InputContext& context) {
    if (context.Phase == InputPhase::Performed)
        PointerOf(context.Control).MoveTo(context.Value);
}

// One pointer at a time: a second finger presses nothing.
void EventSystem::OnClick(const InputContext& context) {
    if (context.Phase == InputPhase::Canceled)
        PointerOf(context.Control).Release(context.Interrupted);
    else if (!_mouse.IsDown() && std::ranges::none_of(_fingers, &Pointer::IsDown))
        PointerOf(context.Control).Press();
}

void EventSystem::OnNavigate(const InputContext& context) {
    if (context.Phase == InputPhase::Canceled)
        return _held.reset();
    // Rolling from one direction into a diagonal is no new step.
    if (_held && glm::dot(VectorOf(_held->Direction), context.Value) > 0)
        return;
    // While Right is held, (0.7, 0.7) has a dot product of 0.7 with it and changes nothing;
    // straight up gives 0, so it moves at once and waits the full delay again.
    _held = HeldMove{NearestDirection(context.Value), context.Control, Time::RealNow() + _repeatDelay};
    Move();
}

void EventSystem::Move() {
    // The up and down arrows lead out of a text field. Other keys bound to navigation, such as the
    // left arrow, are left to the text.
    const bool leavesText = (_held->Direction == MoveDirection::Up && IsKey(_held->Control, Key::UpArrow)) ||
                            (_held->Direction == MoveDirection::Down && IsKey(_held->Control, Key::DownArrow));
    // The direction is passed as a copy, because a handler may empty _held while later handlers
    // still need the value.
    if (leavesText || !IsTyping(_held->Control))
        Dispatch::Send(Target(), &IMoveHandler::OnMove, MoveDirection(_held->Direction));
}

void EventSystem::OnSubmit(const InputContext& context) {
    // Enter submits even from a text field, while another key bound to submit, such as Space,
    // would only be typed there.
    const bool endsText = IsKey(context.Control, Key::Enter) || IsKey(context.Control, Key::NumpadEnter);
    if (context.Phase == InputPhase::Performed && (endsText || !IsTyping(context.Control)))
        Dispatch::Send(Target(), &ISubmitHandler::OnSubmit);
}

void EventSystem::OnCancel(const InputContext& context) {
    if (context.Phase != InputPhase::Performed)
        return;
    // A press that stops typing is used up and doesn't also cancel the layer. A layer opened in
    // this frame ignores the press too, as the same press may have opened it.
    if (Dispatch::Handles<ITypingHandler>(Target()))
        Dispatch::Send(Target(), &ITypingHandler::OnStopTyping);
    else if (const ModalLayer* layer = Selection::TopLayer(); layer && !layer->OpenedInThisFrame())
        layer->onCancel.Raise();
}

} // namespace QuillfenGames

/*
 * Keeps the state of a control and shows it as one look at a time. Enabling and disabling maintain
 * the list shared through Selection, which also holds the selected object that presses and moves
 * change. Navigation asks Neighbour, which follows explicit links or searches for the nearest
 * control. Slider and TextField extend these handlers and call them for the selection.
 */
#include "platform/canvas/controls/Selectable.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/NearestControl.h"

namespace QuillfenGames {

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("navigation", _navigation.Mode);
    fields("up", _navigation.Link(MoveDirection::Up));
    fields("down", _navigation.Link(MoveDirection::Down));
    fields("left", _navigation.Link(MoveDirection::Left));
    fields("right", _navigation.Link(MoveDirection::Right));
    fields("look", _look);
    fields("image", _image);
    fields("inked", _inked);
    fields.Operation("Select", this, &Selectable::Select);
    fields.Operation("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        Selection::Release(Object());
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(&Object()).Interactable;
}

bool Selectable::IsNavigable() const {
    return _navigation.Mode != Navigation::Mode::None && IsInteractable() && !IsBeingDestroyed() &&
           Selection::CanReach(Object());
}

Selectable* Selectable::Neighbour(MoveDirection direction) const {
    if (_navigation.Mode == Navigation::Mode::Automatic)
        return NearestControl(*this, direction);
    Selectable* link = _navigation.Links[static_cast<size_t>(direction)].Get();
    if (_navigation.Mode == Navigation::Mode::None || !link)
        return nullptr;
    // In Explicit mode a missing link leads nowhere, but a link to a control that can't be used
    // now is replaced by a search that starts from this control.
    return link->IsNavigable() ? link : NearestControl(*this, direction);
}

Selectable* Selectable::AnyNeighbour() const {
    using enum MoveDirection;
    for (const MoveDirection direction : {Down, Up, Right, Left}) {
        if (Selectable* neighbour = Neighbour(direction))
            return neighbour;
    }
    return nullptr;
}

void Selectable::OnEnabled() {
    Selection::Selectables().emplace_back(this);
    _enabledIn = Time::FrameCount();
    ShowLook();
}

void Selectable::OnDisabled() {
    std::erase(Selection::Selectables(), this);
    // Dispatch skips disabled components, so the exit or release could be missed and the control
    // would come back looking pressed.
    _isHovered = _isPressed = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _isPressed = true;
    if (IsNavigable())
        Selection::Set(&Object(), SelectionCause::Pointer);
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* neighbour = Neighbour(direction))
        Selection::Set(&neighbour->Object(), SelectionCause::Navigation);
}

const ControlLook::State& Selectable::PresentLook() const {
    // The order of the tests is the priority: a disabled control that is still held looks
    // disabled, and a selected one under the mouse looks selected.
    if (!IsInteractable())
        return _look->Disabled;
    if (_isPressed)
        return _look->Pressed;
    if (IsSelected())
        return _look->Selected;
    return _isHovered && Input::LastDeviceKind() == DeviceKind::Mouse ? _look->Hovered : _look->Normal;
}

void Selectable::ShowLook() {
    if (!_look)
        return;
    const ControlLook::State& look = PresentLook();
    // States are compared by their address in the look, so the graphics are touched only when the
    // state changes, and a colour set from elsewhere lasts until then.
    if (std::exchange(_shownLook, &look) == &look)
        return;
    if (QuillfenGames::Image* image = Image()) {
        // A state without a fill keeps the colour the image has, which may come from the state
        // before.
        image->SetColor(look.Fill.value_or(image->Color()));
        if (look.Ink)
            image->SetOutlineColor(*look.Ink);
        if (look.Shadow)
            image->SetShadow(*look.Shadow);
    }
    for (const Ref<Graphic>& graphic : _inked)
        graphic->SetColor(look.Ink.value_or(graphic->Color()));
}

} // namespace QuillfenGames

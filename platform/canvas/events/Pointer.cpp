/*
 * Turns positions, presses and releases into calls on the handlers of the objects beneath. Press
 * picks the receivers and remembers them for Release; MoveTo updates the hovered chain and, past
 * the threshold, offers the press as a drag, which rules out its click. Hit tests go through Hit,
 * so the top modal layer shuts out what lies outside it.
 */
#include "platform/canvas/events/Pointer.h"

#include "platform/canvas/Canvases.h"
#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/events/Dispatch.h"
#include "platform/host/Screen.h"

namespace QuillfenGames {
namespace {

constexpr size_t ExpectedDepth = 16;

/// In pixels: about two millimetres, which a finger strays without meaning to.
float DragThreshold() {
    // At 240 dpi this is 20 pixels; up to 96 dpi the floor of 8 holds.
    return std::max(8.0f, Screen::Dpi() / 12);
}

} // namespace

Pointer::Pointer(bool isTouch) : _isTouch(isTouch) {
    _hovered.reserve(ExpectedDepth);
    _hits.reserve(ExpectedDepth);
}

void Pointer::MoveTo(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    if (_drag)
        return _drag->OnDrag(Moved(delta));
    if (_isDown || !_isTouch)
        Hover(Hit());
    if (_mayDrag && glm::distance(_position, _pressPosition) > DragThreshold())
        OfferDrag();
}

void Pointer::Press() {
    _isDown = true;
    SceneObject* hit = Hit();
    Selectable* control = hit ? hit->FindInParents<Selectable>() : nullptr;
    // The press counts as down but gets no receivers, so it can neither click nor drag a control
    // that has only just appeared.
    if (control && control->AppearedInThisFrame())
        return;

    _mayDrag = true;
    _pressPosition = _position;
    _hitByPress = hit;
    _pressed = Dispatch::Nearest<IPointerPressHandler>(hit);
    _toClick = Dispatch::Nearest<IPointerClickHandler>(hit);
    Hover(hit);
    Dispatch::Send(_pressed.Get(), &IPointerPressHandler::OnPointerDown, Moved());
}

void Pointer::Release(bool interrupted) {
    _isDown = _mayDrag = false;
    Dispatch::Send(std::exchange(_pressed, nullptr).Get(), &IPointerPressHandler::OnPointerUp, Moved());
    SceneObject* toClick = std::exchange(_toClick, nullptr).Get();
    // Looked up afresh: a release over another child of the same button still clicks, one outside
    // it does not.
    if (toClick && !interrupted && toClick == Dispatch::Nearest<IPointerClickHandler>(Hit()))
        Dispatch::Send(toClick, &IPointerClickHandler::OnPointerClick, Moved());
    if (_isTouch)
        Hover(nullptr);
    if (const Ref<IDragHandler> drag = std::exchange(_drag, nullptr))
        drag->OnEndDrag();
}

void Pointer::Scroll(Vec2 notches) {
    Hover(nullptr);
    Dispatch::Send(Dispatch::Nearest<IScrollHandler>(Hit()), &IScrollHandler::OnScroll, notches);
}

SceneObject* Pointer::Hit() {
    Canvases::Raycast(_position, _hits);
    return !_hits.empty() && Selection::InputReaches(_hits.front()->Object()) ? &_hits.front()->Object() : nullptr;
}

void Pointer::Hover(SceneObject* object) {
    std::erase_if(_hovered, [&](const Ref<SceneObject>& hovered) {
        // Keeps the new object's own chain: going from A/B to A/C, B is left, A stays and the loop
        // below enters only C.
        if (hovered && object && object->IsWithin(*hovered))
            return false;
        Dispatch::Send(hovered.Get(), &IPointerEnterHandler::OnPointerExit, Moved());
        return true;
    });
    for (; object && std::ranges::find(_hovered, Ref(object)) == _hovered.end(); object = object->Parent()) {
        _hovered.emplace_back(object);
        Dispatch::Send(object, &IPointerEnterHandler::OnPointerEnter, Moved());
    }
}

void Pointer::OfferDrag() {
    // Cleared first, so a press is offered once even if nobody takes it.
    _mayDrag = false;
    const PointerEvent event = Moved(_position - _pressPosition);
    SceneObject* taker = Dispatch::Nearest<IDragHandler>(_hitByPress.Get());
    while (taker && !taker->Find<IDragHandler>()->OnBeginDrag(event))
        taker = Dispatch::Nearest<IDragHandler>(taker->Parent());
    if (!taker)
        return;

    _drag = taker->Find<IDragHandler>();
    _toClick = nullptr;
    // A button inside a dragged list goes up here; an object that drags itself stays pressed until
    // Release.
    if (_pressed != taker) {
        Dispatch::Send(std::exchange(_pressed, nullptr).Get(), &IPointerPressHandler::OnPointerUp, event);
        Hover(nullptr);
    }
    _drag->OnDrag(event);
}

} // namespace QuillfenGames

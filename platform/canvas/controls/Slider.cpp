/*
 * Holds a value and mirrors it in the anchors of the fill and handle. Presses, clicks and drags go
 * through OnDrag, which maps a horizontal place on the track to a value, while sideways moves go
 * by steps. Both end in SetValue, which notifies listeners only of a change.
 */
#include "platform/canvas/controls/Slider.h"

namespace QuillfenGames {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", _value);
    fields("step", _step);
    fields("fill", _fill);
    fields("handle", _handle);
    fields("onValueChanged", onValueChanged);
    fields.Operation("SetValue", this, &Slider::SetValue);
    // OnMove divides by the step.
    if (_step <= 0)
        fields.Source().Fail("step must be above 0");
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A stored NaN would differ even from itself, so SetValue would report a change each time.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    if (_fill)
        _fill->SetAnchors(_fill->AnchorMin(), {_value, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

// A finger may have come to scroll the page, so it moves nothing until it taps or slides sideways.
void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!event.IsTouch)
        OnDrag(event);
}

bool Slider::OnBeginDrag(const PointerEvent& event) {
    return IsInteractable() && (!event.IsTouch || std::abs(event.Delta.x) > std::abs(event.Delta.y));
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = (_handle && _handle->Parent() ? *_handle->Parent() : Rectangle()).WorldBounds();
    if (IsInteractable() && track.width > 0)
        SetValue((event.Position.x - track.x) / track.width);
}

void Slider::OnMove(MoveDirection direction) {
    const float steps = VectorOf(direction).x;
    // Rounding to whole steps comes first: with a step of 0.05, a dragged 0.52 goes right to 0.55.
    // At either end the move is used up and leads to no neighbour.
    if (steps != 0 && IsInteractable())
        SetValue((std::round(_value / _step) + steps) * _step);
    else
        Selectable::OnMove(direction);
}

} // namespace QuillfenGames

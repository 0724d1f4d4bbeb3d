#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames {

/// A value from 0 to 1. `fill` and `handle` are anchored in their parent, the track, to show it. Left and right move
/// it by `step`.
class Slider final : public Selectable, public IPointerClickHandler, public IDragHandler {
public:
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void Start() override { SetValueWithoutNotify(_value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

    float _value = 0;
    float _step = 0.05f;
    Ref<UIRect> _fill, _handle;
};

} // namespace QuillfenGames

#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows some objects while its control is selected, and lets the pointer select it by entering.
class HighlightSelectedUIElement final : public Component, public ISelectHandler, public IPointerEnterHandler {
public:
    void Describe(Fields& fields) override { fields("_objectsToActivateWhenSelected", _objectsToActivateWhenSelected); }

private:
    void OnEnabled() override;
    void OnDisabled() override { Highlight(false); }
    void OnSelect(SelectionCause) override { Highlight(true); }
    void OnDeselect() override { Highlight(false); }
    void OnPointerEnter(const PointerEvent&) override;

    void Highlight(bool on);

    std::vector<Ref<SceneObject>> _objectsToActivateWhenSelected;
    Ref<Selectable> selectable;
    bool _isHighlighted = false;
};

} // namespace QuillfenGames::VeltrimPlok

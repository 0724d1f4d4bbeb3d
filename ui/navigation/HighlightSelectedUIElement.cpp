/*
 * Switches a set of objects on and off with the selection of its own object, and turns a pointer's
 * entry into a selection if the control is interactable.
 */
#include "ui/navigation/HighlightSelectedUIElement.h"

namespace QuillfenGames::VeltrimPlok {

void HighlightSelectedUIElement::OnEnabled() {
    // Catches up when the object was already selected before this was enabled.
    if (Selection::Current() == &Object())
        Highlight(true);
    selectable = Object().Find<Selectable>();
}

void HighlightSelectedUIElement::OnPointerEnter(const PointerEvent&) {
    if (selectable && selectable->IsInteractable())
        Selection::Set(&Object(), SelectionCause::Pointer);
}

void HighlightSelectedUIElement::Highlight(bool on) {
    // Repeated calls with the same state end here, without touching the objects.
    if (std::exchange(_isHighlighted, on) == on)
        return;
    for (const Ref<SceneObject>& object : _objectsToActivateWhenSelected) {
        if (object)
            object->SetActive(on);
        else
            Log::Warning("trans of _objectsToActivateWhenSelected is null!");
    }
}

} // namespace QuillfenGames::VeltrimPlok

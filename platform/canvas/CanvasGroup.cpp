/*
 * Works out the state at an object by folding in each enabled group from the root downwards.
 */
#include "platform/canvas/CanvasGroup.h"

namespace QuillfenGames {

CanvasGroup::State CanvasGroup::StateAt(const SceneObject* object) {
    // Recurses up to the root, above which the default state applies.
    return object ? StateAt(*object, StateAt(object->Parent())) : State();
}

CanvasGroup::State CanvasGroup::StateAt(const SceneObject& object, State above) {
    const CanvasGroup* group = object.Find<CanvasGroup>();
    if (!group || !group->IsEnabled())
        return above;
    const State& own = group->_state;
    // Drops what was gathered above: a group at 0.5 beneath one at 0 still gives 0.5.
    if (group->_ignoreParentGroups)
        return own;
    // Two nested groups at 0.5 give 0.25.
    return {above.Alpha * own.Alpha, above.Interactable && own.Interactable,
            above.BlocksRaycasts && own.BlocksRaycasts};
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _state.Alpha);
    fields("interactable", _state.Interactable);
    fields("blocksRaycasts", _state.BlocksRaycasts);
    fields("ignoreParentGroups", _ignoreParentGroups);
    fields.Operation("SetAlpha", this, &CanvasGroup::SetAlpha);
    fields.Operation("SetInteractable", this, &CanvasGroup::SetInteractable);
}

} // namespace QuillfenGames

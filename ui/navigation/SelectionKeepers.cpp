/*
 * Moves the selection on when controls or panels are enabled and disabled. One component remembers
 * the earlier selection and restores it, some claim it on being enabled and pass it on through
 * SelectNext, and one claims it in Update when it is free.
 */
#include "ui/navigation/SelectionKeepers.h"

#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

void SelectPreviouslySelectedElement::OnEnabled() {
    _previouslySelectedElement = Selection::Current();
    if (!_previouslySelectedElement)
        Log::Warning(
            "No previously selected element found. Will not be able to select it when this element is disabled!");
}

void SelectionKeeper::SelectNext() {
    // A panel that closes along with this control has already given the selection back.
    const auto* panel = Object().FindInParents<SelectPreviouslySelectedElement>();
    // The panel component is still enabled while its object is inactive, which marks the closing
    // panel; passing the selection on would override what it restored.
    if (panel && panel->IsEnabled() && !panel->Object().IsActive())
        return;

    // If the search finds this very component, the neighbour is tried instead.
    if (SelectionKeeper* first = Scenes::FindFirst<SelectOnEnable>(); first && first != this)
        Selection::Set(&first->Object());
    else if (Selectable* neighbour = selectable->AnyNeighbour(); neighbour && Selection::CanReach(Object()))
        neighbour->Select();
}

void SelectOnEnable::OnDisabled() {
    if (selectNextOnDisable)
        SelectNext();
}

void SelectWhenNothingElseIsSelected::OnEnabled() {
    Log::Info("{} takes the selection when nothing else has it.", ToString());
    // The list is shared by all instances, so that Update can notice when several compete;
    // OnDisabled takes the entry out again.
    currentlyActive.emplace_back(this);
}

void SelectWhenNothingElseIsSelected::Update() {
    if (currentlyActive.size() > 1)
        Log::Warning("Multiple SelectWhenNothingElseIsSelected objects are active at the same time. This can cause "
                     "unexpected behavior.");
    const SceneObject* selected = Selection::Current();
    // A selected object that has become inactive counts as no selection.
    if ((!selected || !selected->IsActive()) && Selection::CanReach(Object()))
        selectable->Select();
}

} // namespace QuillfenGames::VeltrimPlok

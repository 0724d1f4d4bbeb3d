/*
 * Lets input actions raise an event or click a button. The base class subscribes Trigger to the
 * action while enabled, and MayFire gathers the conditions common to both kinds. Each kind adds
 * its own cooldown, and the event kind also holds back while a text field is selected.
 */
#include "ui/navigation/InputActionTriggers.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/TextField.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// Unlike for controls, a group that ignores its parents does so even while it is disabled.
bool GroupsAllowInteraction(const SceneObject* object) {
    // Walks from the object up to the root. An enabled group that is not interactable blocks at
    // once; a group that ignores its parents ends the walk, but only after its own setting was
    // checked.
    for (; object; object = object->Parent()) {
        for (const CanvasGroup* group : object->FindAll<CanvasGroup>()) {
            if (group->IsEnabled() && !group->Interactable())
                return false;
            if (group->IgnoreParentGroups())
                return true;
        }
    }
    return true;
}

bool IsTextFieldSelected() {
    const SceneObject* selected = Selection::Current();
    return selected && selected->IsActive() && selected->Find<TextField>();
}

} // namespace

void InputActionTrigger::Describe(Fields& fields) {
    fields("inputAction", inputAction);
    fields("respectCanvasGroupInteractableSetting", respectCanvasGroupInteractableSetting);
    fields.Operation("Trigger", this, &InputActionTrigger::Trigger);
}

bool InputActionTrigger::MayFire() const {
    return IsActiveAndEnabled() && Selection::InputReaches(Object()) &&
           (!respectCanvasGroupInteractableSetting || GroupsAllowInteraction(&Object()));
}

Routine InputActionTrigger::_Subscribe() {
    // A press in the very frame that enables the component therefore does not set it off.
    co_await NextFrame();
    inputAction->onPerformed.Add(this, &InputActionTrigger::Trigger);
    inputAction->Enable();
}

void InputActionTrigger::OnDisabled() {
    // Ends a subscription that is still waiting for its frame, which would otherwise add the
    // listener after the removal below.
    StopRoutines();
    if (inputAction)
        inputAction->onPerformed.RemoveAllOf(this);
}

void TriggerEventOnInputAction::Describe(Fields& fields) {
    InputActionTrigger::Describe(fields);
    fields("onInput", onInput);
}

void TriggerEventOnInputAction::Trigger() {
    auto& cooling = lastTimeTriggeredPerAction;
    // Drops expired entries first, so whatever is left is still cooling. After firing at 10.00, a
    // press at 10.03 is ignored and one at 10.06 may fire.
    std::erase_if(cooling,
                  [](const auto& entry) { return !entry.first || Time::RealNow() >= entry.second + COOLDOWN; });
    const bool isCooling =
        std::ranges::any_of(cooling, [&](const auto& entry) { return entry.first == inputAction.Get(); });
    if (isCooling || !MayFire() || IsTextFieldSelected())
        return;
    onInput.Raise();
    // Noted only after firing, so a press that was turned away does not start a cooldown.
    cooling.emplace_back(inputAction, Time::RealNow());
}

void TriggerThisButtonOnInputAction::Describe(Fields& fields) {
    InputActionTrigger::Describe(fields);
    fields("cooldown", cooldown);
}

void TriggerThisButtonOnInputAction::Trigger() {
    // This cooldown belongs to the one button and is not shared through the action. The last time
    // starts at minus infinity, so the first press passes.
    if (Time::RealNow() < lastTimeTriggered + cooldown || !MayFire())
        return;
    button->onClick.Raise();
    lastTimeTriggered = Time::RealNow();
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Subscribes to the submit event of the text field on the same object and passes a submit, while
 * the component is active and enabled, on to the subclass's OnInputSubmit, which raises either a
 * button's click event or an event of its own.
 */
#include "ui/navigation/SubmitTriggers.h"

namespace QuillfenGames::VeltrimPlok {

void SubmitTrigger::Wake() {
    inputField = &Object().Get<TextField>();
    inputField->onSubmit.Add(this, [this](const std::string&) {
        if (IsActiveAndEnabled())
            OnInputSubmit();
    });
}

void ClickButtonOnInputSubmit::Describe(Fields& fields) {
    fields("button", button);
    fields("respectButtonInteractability", respectButtonInteractability);
}

void ClickButtonOnInputSubmit::Wake() {
    // Checked before the base subscribes, so a component without a button never reacts to submits.
    if (!button)
        throw MissingReferenceError("Button reference is missing. Please assign a Button in the inspector.");
    SubmitTrigger::Wake();
}

void ClickButtonOnInputSubmit::OnInputSubmit() {
    if (!respectButtonInteractability || button->IsInteractable())
        button->onClick.Raise();
}

void TriggerEventOnInputSubmit::Describe(Fields& fields) {
    fields("onInput", onInput);
    fields.Operation("Trigger", this, &TriggerEventOnInputSubmit::Trigger);
}

} // namespace QuillfenGames::VeltrimPlok

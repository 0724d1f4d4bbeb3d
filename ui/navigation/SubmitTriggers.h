#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/TextField.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the components that act, while they are enabled, when the text field on their object is submitted.
class SubmitTrigger : public Component {
protected:
    void Wake() override;
    virtual void OnInputSubmit() = 0;

private:
    Ref<TextField> inputField;
};

class ClickButtonOnInputSubmit final : public SubmitTrigger {
public:
    void Describe(Fields& fields) override;

private:
    void Wake() override;
    void OnInputSubmit() override;

    Ref<Button> button;
    bool respectButtonInteractability = true;
};

class TriggerEventOnInputSubmit final : public SubmitTrigger {
public:
    Event<> onInput;

    void Describe(Fields& fields) override;
    void Trigger() { onInput.Raise(); }

private:
    void OnInputSubmit() override { Trigger(); }
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/input/InputActionReference.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the components that an input action sets off, from the frame after they are enabled. Behind a dialog, an
/// open list or a loading screen they do not fire.
class InputActionTrigger : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Trigger() = 0;

protected:
    bool MayFire() const;

    InputActionReference inputAction;

private:
    void OnEnabled() override { RunWhileActive(_Subscribe()); }
    void OnDisabled() override;
    Routine _Subscribe();

    bool respectCanvasGroupInteractableSetting = true;
};

/// All that listen to one action share a cooldown, so one press fires only the first of them. None fires while a text
/// field is selected.
class TriggerEventOnInputAction final : public InputActionTrigger {
public:
    Event<> onInput;

    void Describe(Fields& fields) override;
    void Trigger() override;

private:
    static constexpr double COOLDOWN = 0.05;
    static inline std::vector<std::pair<Ref<InputAction>, double>> lastTimeTriggeredPerAction;
};

/// Clicks its button, interactable or not.
class TriggerThisButtonOnInputAction final : public InputActionTrigger {
public:
    void Describe(Fields& fields) override;
    void Trigger() override;

private:
    void Wake() override { button = &Object().Get<Button>(); }

    float cooldown = 0.05f;
    Ref<Button> button;
    double lastTimeTriggered = -INFINITY;
};

} // namespace QuillfenGames::VeltrimPlok

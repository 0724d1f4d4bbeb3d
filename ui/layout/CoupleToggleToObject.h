/*
 * Keeps a toggle and a target object's active state in step: enabling copies the object's state to
 * the toggle, and later changes of the toggle go to the object.
 */
#pragma once

#include "platform/canvas/controls/Toggle.h"

namespace QuillfenGames::VeltrimPlok {

/// Makes its toggle the switch of an object.
class CoupleToggleToObject final : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }

private:
    void Wake() override {
        toggle = &Object().Get<Toggle>();
        toggle->onValueChanged.Add(this, &CoupleToggleToObject::OnToggled);
    }

    void OnEnabled() override {
        if (target)
            toggle->SetIsOn(target->IsActiveSelf());
    }

    // Unlike OnEnabled, which skips a missing target, this throws.
    void OnToggled(bool isOn) {
        if (!target)
            throw MissingReferenceError("The target object is not assigned.");
        target->SetActive(isOn);
    }

    Ref<SceneObject> target;
    Ref<Toggle> toggle;
};

} // namespace QuillfenGames::VeltrimPlok

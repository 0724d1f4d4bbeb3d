/*
 * Declares a component that listens to performed actions and scene loads while enabled, and drops
 * both subscriptions when disabled.
 */
#pragma once

#include "platform/input/InputAction.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows the cursor only while the mouse is what the player uses.
class HideCursor final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("ignoreInputTimeAfterSceneLoad", ignoreInputTimeAfterSceneLoad);
        // Also a described field, so it can start out true. Input is then ignored until the wait
        // after a scene load ends.
        fields("ignoreInput", ignoreInput);
    }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActionPerformed(const InputContext& context);
    void OnSceneLoaded() { RunWhileActive(_IgnoreInputForAMoment()); }
    Routine _IgnoreInputForAMoment();
    Routine _HideInNextFrame();

    // In seconds.
    float ignoreInputTimeAfterSceneLoad = 0.5f;
    bool ignoreInput = false;
};

} // namespace QuillfenGames::VeltrimPlok

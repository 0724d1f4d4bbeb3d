#pragma once

#include "platform/canvas/UIComponent.h"

namespace QuillfenGames {

/// Fades everything on and beneath its object, or shuts it off from the player. Nested groups add up.
class CanvasGroup final : public UIComponent {
public:
    struct State {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    /// What all the groups on and above the object come to.
    static State StateAt(const SceneObject* object);
    /// The same, given the state of its parent.
    static State StateAt(const SceneObject& object, State above);

    void Describe(Fields& fields) override;

    float Alpha() const { return _state.Alpha; }
    void SetAlpha(float alpha) { _state.Alpha = Clamp01(alpha); }
    bool Interactable() const { return _state.Interactable; }
    void SetInteractable(bool interactable) { _state.Interactable = interactable; }
    bool BlocksRaycasts() const { return _state.BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _state.BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

private:
    State _state;
    bool _ignoreParentGroups = false;
};

} // namespace QuillfenGames

#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// A level object that reacts when the player character touches it. Ghosts never do.
class Interactable : public Component {
public:
    struct OnInteractEventArgs {
        Ref<SceneObject> Sender;
    };

    Event<OnInteractEventArgs> onInteract;
    Event<OnInteractEventArgs> onInteractionFailed;

    void Describe(Fields& fields) override {
        fields("_isInteractable", _isInteractable);
        fields("_limitInteractionCount", _limitInteractionCount);
        fields("_maxInteractionCount", _maxInteractionCount);
        fields.Operation("SetInteractable", this, &Interactable::SetInteractable);
        fields.Operation("ResetInteractionCount", this, &Interactable::ResetInteractionCount);
    }

    /// Whether a limit on the interactions means anything for this kind.
    virtual bool ShowLimitSettings() const { return true; }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool newValue) { _isInteractable = newValue; }
    /// Successful ones only.
    int InteractionCount() const { return _interactionCount; }
    void ResetInteractionCount() { _interactionCount = 0; }
    bool ReachedMaxInteractions() const { return _interactionCount >= _maxInteractionCount; }

protected:
    /// True if the touch did something.
    virtual bool Interact(Collider& player) = 0;
    /// Despite the name, runs after every touch that was not ignored.
    virtual void OnReachedMaxInteractions() {}

private:
    void OnContactBegin(Collider& other) final;

    bool _isInteractable = true;
    bool _limitInteractionCount = false;
    int _maxInteractionCount = 1;
    int _interactionCount = 0;
};

} // namespace QuillfenGames::VeltrimPlok

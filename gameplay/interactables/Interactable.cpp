/*
 * Turns a contact with the player into an interaction and reports how it went.
 */
#include "gameplay/api/Interactable.h"

#include "platform/physics/Collider.h"

namespace QuillfenGames::VeltrimPlok {

void Interactable::OnContactBegin(Collider& other) {
    if (!_isInteractable || !other.Object().HasTag("Player") || (_limitInteractionCount && ReachedMaxInteractions()))
        return;
    if (Interact(other)) {
        // Only successes count, and the count already includes this one when the listeners run.
        ++_interactionCount;
        onInteract.Raise({&Object()});
    } else {
        onInteractionFailed.Raise({&Object()});
    }
    OnReachedMaxInteractions();
}

} // namespace QuillfenGames::VeltrimPlok

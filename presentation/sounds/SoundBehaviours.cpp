/*
 * Plays sounds in answer to gameplay events. The sound components subscribe in Start to a
 * movement, health or interactable reference, which must be set by then, and play at the position
 * or on the sender that the event delivers. The other two components act in Wake, one switching
 * itself off by preference and one disabling rival audio listeners.
 */
#include "presentation/sounds/SoundBehaviours.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/health/HasHealth.h"
#include "gameplay/movement/PlokerMovement.h"
#include "platform/audio/AudioListener.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IPreferencesController.h"
#include "presentation/api/IInteractSoundManager.h"

namespace QuillfenGames::VeltrimPlok {

void PlaySoundOnMovement::Describe(Fields& fields) {
    fields("_sound", _sound);
    fields("_movement", _movement);
}

void PlaySoundOnPivotChange::Start() {
    _movement->onPivotChanged.Add(
        this, [this](OnPivotChangedArgs args) { Audio::PlayAt(_sound, args.NewPivot->Position()); });
}

void PlaySoundOnRotationInvert::Start() {
    _movement->onRotationInverted.Add(
        this, [this](OnRotationInvertedArgs args) { Audio::PlayAt(_sound, args.Pivot->Position()); });
}

void PlaySoundOnDeath::Describe(Fields& fields) {
    fields("_sound", _sound);
    fields("_health", _health);
}

void PlaySoundOnDeath::Start() {
    _health->onDied.Add(this, [this](OnDiedEventArgs death) { Audio::PlayAt(_sound, death.LastPosition); });
}

void PlayPlokOnDeath::Wake() {
    // The preference is read only here, so changing it later does not affect a component that is
    // already awake.
    if (!Service<IPreferencesController>().GetPreferences().PlokSound)
        SetEnabled(false);
}

void PlaySoundOnInteract::Describe(Fields& fields) {
    fields("_interactionSound", _interactionSound);
    fields("_destroyWithScene", _destroyWithScene);
    fields("_interactionFailedSound", _interactionFailedSound);
    fields("_interactable", _interactable);
}

void PlaySoundOnInteract::Start() {
    _interactable->onInteract.Add(this, &PlaySoundOnInteract::OnInteract);
    _interactable->onInteractionFailed.Add(this, &PlaySoundOnInteract::OnInteractionFailed);
}

void PlaySoundOnInteract::OnInteract(Interactable::OnInteractEventArgs args) {
    // Goes through the manager, which is told by _destroyWithScene whether to track the sound; the
    // sound of a failed interaction bypasses it.
    Service<IInteractSoundManager>().PlaySound(_interactionSound, *args.Sender, _destroyWithScene);
}

void PlaySoundOnInteract::OnInteractionFailed(Interactable::OnInteractEventArgs args) {
    Audio::PlayAttached(_interactionFailedSound, *args.Sender);
}

void EnforceAudioListenerDominance::Wake() {
    for (AudioListener* listener : Scenes::FindAll<AudioListener>()) {
        // A listener on this object is left as it is, not switched on, and listeners that appear
        // later are not touched.
        if (&listener->Object() != &Object())
            listener->SetEnabled(false);
    }
}

} // namespace QuillfenGames::VeltrimPlok

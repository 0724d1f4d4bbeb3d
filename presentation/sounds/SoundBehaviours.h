#pragma once

#include "gameplay/api/Interactable.h"
#include "platform/audio/AudioAsset.h"

namespace QuillfenGames::VeltrimPlok {

class HasHealth;
class PlokerMovement;

/// Base of the sounds of the character's movement.
class PlaySoundOnMovement : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    Asset<Sound> _sound;
    Ref<PlokerMovement> _movement;
};

class PlaySoundOnPivotChange final : public PlaySoundOnMovement {
    void Start() override;
};

/// Every pivot switch is a reversal too.
class PlaySoundOnRotationInvert final : public PlaySoundOnMovement {
    void Start() override;
};

/// Plays a sound where the character died.
class PlaySoundOnDeath : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Asset<Sound> _sound;
    Ref<HasHealth> _health;
};

/// The same, if the player had the plok switched on when the scene began.
class PlayPlokOnDeath final : public PlaySoundOnDeath {
    void Wake() override;
};

class PlaySoundOnInteract final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OnInteract(Interactable::OnInteractEventArgs args);
    void OnInteractionFailed(Interactable::OnInteractEventArgs args);

    Asset<Sound> _interactionSound;
    /// Whether the sound is cut short when the run ends, as a power-up's is.
    bool _destroyWithScene = false;
    Asset<Sound> _interactionFailedSound;
    Ref<Interactable> _interactable;
};

/// Disables every audio listener but that of its own object.
class EnforceAudioListenerDominance final : public Component {
    void Wake() override;
};

} // namespace QuillfenGames::VeltrimPlok

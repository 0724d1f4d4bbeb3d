#pragma once

#include "core/api/IGameService.h"
#include "platform/audio/Audio.h"
#include "platform/base/Event.h"

namespace QuillfenGames::VeltrimPlok {

/// Plays the sounds of what the player touches, and keeps hold of those that may have to be cut short.
class IInteractSoundManager : public SceneBoundService<IInteractSoundManager> {
public:
    /// Raised for each tracked sound.
    Event<Asset<Sound>, Channel> OnPowerUpSoundStarted;

    /// With `destroySound` the sound is tracked.
    virtual void PlaySound(Asset<Sound> sound, SceneObject& sender, bool destroySound) = 0;
    virtual void StopAllPowerUpSounds() = 0;
    virtual void StopTrackedSound(Channel channel) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

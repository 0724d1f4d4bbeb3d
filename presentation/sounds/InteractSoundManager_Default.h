/*
 * Plays interaction sounds and remembers the stoppable ones with their channels, dropping at each
 * update those that have ended.
 */
#pragma once

#include "platform/world/Component.h"
#include "presentation/api/IInteractSoundManager.h"

namespace QuillfenGames::VeltrimPlok {

class InteractSoundManager_Default final : public Component, public IInteractSoundManager {
public:
    void PlaySound(Asset<Sound> sound, SceneObject& sender, bool destroySound) override;
    void StopAllPowerUpSounds() override;
    void StopTrackedSound(Channel channel) override;

private:
    struct TrackedSound {
        Asset<Sound> SoundFile;
        // The type is qualified because the member has the same name.
        QuillfenGames::Channel Channel;
    };

    void Update() override;

    std::vector<TrackedSound> _playingPowerUpSounds;
};

} // namespace QuillfenGames::VeltrimPlok

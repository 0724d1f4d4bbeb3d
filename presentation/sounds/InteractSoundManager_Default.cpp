/*
 * Plays sounds attached to their sender and keeps a list of those that can be stopped early. Only
 * sounds played with destroySound set enter the list; they leave it when stopped here or, in
 * Update, once they no longer play.
 */
#include "presentation/sounds/InteractSoundManager_Default.h"

#include "platform/audio/Audio.h"

namespace QuillfenGames::VeltrimPlok {

void InteractSoundManager_Default::PlaySound(Asset<Sound> sound, SceneObject& sender, bool destroySound) {
    const Channel channel = Audio::PlayAttached(sound, sender);
    if (!destroySound || !channel)
        return;
    // Listed before the event goes out, so a listener can already stop the sound through
    // StopTrackedSound.
    _playingPowerUpSounds.push_back({sound, channel});
    OnPowerUpSoundStarted.Raise(sound, channel);
}

void InteractSoundManager_Default::StopAllPowerUpSounds() {
    for (const TrackedSound& tracked : _playingPowerUpSounds)
        tracked.Channel.Stop();
    _playingPowerUpSounds.clear();
}

void InteractSoundManager_Default::StopTrackedSound(Channel channel) {
    // A channel that is not in the list plays on.
    if (std::erase_if(_playingPowerUpSounds, [&](const TrackedSound& tracked) { return tracked.Channel == channel; }))
        channel.Stop();
}

void InteractSoundManager_Default::Update() {
    std::erase_if(_playingPowerUpSounds, [](const TrackedSound& tracked) { return !tracked.Channel.IsPlaying(); });
}

} // namespace QuillfenGames::VeltrimPlok

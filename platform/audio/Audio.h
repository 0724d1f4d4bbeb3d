#pragma once

#include "platform/audio/AudioAsset.h"
#include "platform/audio/Channel.h"
#include "platform/audio/SoundOutput.h"
#include "platform/base/Math.h"
#include "platform/base/System.h"

#include <random>
#include <span>

namespace QuillfenGames {

class Component;
class Mixer;

/// Plays sounds and music, on real time: a pause of the game does not stop them, and neither does a scene's end.
/// An asset that is not set plays nothing and gives an empty channel.
class Audio : public System<Audio> {
public:
    explicit Audio(SoundOutput output);
    ~Audio();

    static Channel Play(const Asset<Sound>& sound);
    /// Leans a little towards the side of the listener that it is on. Distance never makes it quieter.
    static Channel PlayAt(const Asset<Sound>& sound, Vec2 position);
    /// Follows the object, and plays on where that was last if it is destroyed.
    static Channel PlayAttached(const Asset<Sound>& sound, SceneObject& object);
    /// Stays at its first position for the moment that decoding takes.
    static Channel PlayMusic(const Asset<Music>& music);

    /// Volumes run from 0 to 1 and also change what is already playing.
    static float MasterVolume() { return Get()._masterVolume; }
    static float SoundVolume() { return Get()._soundVolume; }
    static float MusicVolume() { return Get()._musicVolume; }
    static void SetMasterVolume(float volume);
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);

    static bool MasterMuted() { return Get()._masterMuted; }
    static void SetMasterMuted(bool muted) { Get()._masterMuted = muted; }

    /// What the loopback output mixed for the time up to this frame: left and right in turn, 44,100 pairs a second.
    static std::span<const float> LastFrameSamples();

    /// Decodes a sound ahead of its first playing, which would otherwise hold up a frame.
    void Prepare(const Sound& sound);
    void Advance(double seconds);
    void AddListener(Component& listener);
    void RemoveListener(Component& listener);

private:
    struct Playing;

    Channel PlaySound(const Asset<Sound>& sound, std::optional<Vec2> position, SceneObject* follows);
    Channel Begin(Playing playing);
    void Refresh(Playing& playing) const;
    float PanAt(Vec2 position) const;

    std::unique_ptr<Mixer> _mixer;
    std::vector<Playing> _playing;
    std::vector<Ref<Component>> _listeners;
    std::minstd_rand _random;
    float _masterVolume = 1, _soundVolume = 1, _musicVolume = 1;
    bool _masterMuted = false;
};

} // namespace QuillfenGames

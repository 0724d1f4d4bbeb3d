/*
 * Starts sounds and music and keeps their volume and pan up to date until they finish. The public
 * calls build a Playback, and Begin makes room for it, sets its mix and returns a channel to it.
 * Advance must then run each frame: it refreshes what is playing, moves time on and drops what has
 * finished. The mixer may be null, and playbacks are then created without one.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Playback.h"
#include "platform/world/Component.h"

#include <ranges>

namespace QuillfenGames {
namespace {

constexpr float WidestPan = 0.5f;
/// How far to the side, in world units, a sound has the widest pan.
constexpr float WidestPanDistance = 8;
/// Sounds heard at once, music aside: a new one beyond them ends the oldest. A level at its own pace has a handful,
/// and the sound library holds up the frame that starts a sound beyond 256 while it makes room for more.
constexpr size_t MostSounds = 32;

/// Stored volumes come from a file, so even not-a-number must give a volume.
float AsVolume(float value) {
    // Not-a-number compares false with both bounds, so a clamp by comparison would let it through.
    // A stored 1.7 becomes 1.
    return std::isnan(value) ? 1 : Clamp01(value);
}

} // namespace

struct Audio::Playing {
    // On the heap, so that channels keep pointing at the same Playback while the list grows or
    // shrinks.
    std::unique_ptr<Playback> What;
    // Without a position the sound stays in the middle.
    std::optional<Vec2> Position;
    Ref<SceneObject> Follows;
};

Audio::Audio(SoundOutput output) : _mixer(Mixer::Open(output)) {}

// Defaulted here because the header only declares Mixer and Playing. Members go in reverse order,
// so the playbacks are destroyed before the mixer they were given.
Audio::~Audio() = default;

Channel Audio::Play(const Asset<Sound>& sound) {
    return Get().PlaySound(sound, std::nullopt, nullptr);
}

Channel Audio::PlayAt(const Asset<Sound>& sound, Vec2 position) {
    return Get().PlaySound(sound, position, nullptr);
}

Channel Audio::PlayAttached(const Asset<Sound>& sound, SceneObject& object) {
    return Get().PlaySound(sound, std::nullopt, &object);
}

Channel Audio::PlayMusic(const Asset<Music>& music) {
    if (!music)
        return {};
    const AudioClip& clip = music->Clips.front();
    const MusicLoopMode mode = music->LoopMode;
    // Loop points turn from seconds into samples: 2.5 seconds at 44,100 Hz is sample 110,250. The
    // other modes take the whole clip as their range.
    const LoopRange loop = mode == MusicLoopMode::LoopPoints || mode == MusicLoopMode::ClampedLoopPoints
                               ? LoopRange{clip.SampleAt(music->LoopStart), clip.SampleAt(music->LoopEnd)}
                               : LoopRange{0, clip.SampleCount()};
    // Only ClampedLoopPoints begins at the loop's start; LoopPoints begins at 0, so that the
    // introduction is heard once.
    const Playback::Settings settings{.Clip = clip,
                                      .Loop = loop,
                                      .Loops = mode != MusicLoopMode::NoLooping,
                                      .Position = mode == MusicLoopMode::ClampedLoopPoints ? loop.Start : 0,
                                      .IsMusic = true};
    return Get().Begin({std::make_unique<Playback>(Get()._mixer.get(), settings)});
}

void Audio::SetMasterVolume(float volume) {
    Get()._masterVolume = AsVolume(volume);
}

void Audio::SetSoundVolume(float volume) {
    Get()._soundVolume = AsVolume(volume);
}

void Audio::SetMusicVolume(float volume) {
    Get()._musicVolume = AsVolume(volume);
}

std::span<const float> Audio::LastFrameSamples() {
    return Get()._mixer ? Get()._mixer->LastRendered() : std::span<const float>();
}

void Audio::Prepare(const Sound& sound) {
    if (!_mixer)
        return;
    for (const AudioClip& clip : sound.Clips)
        _mixer->Cached(clip);
}

void Audio::Advance(double seconds) {
    for (Playing& playing : _playing) {
        // Comes before the mixer advances, so that what it renders for this frame already has the
        // current volumes and positions.
        Refresh(playing);
        playing.What->Advance(seconds);
    }
    if (_mixer)
        _mixer->Advance(seconds);
    std::erase_if(_playing, [](const Playing& playing) { return playing.What->IsFinished(); });
}

void Audio::AddListener(Component& listener) {
    _listeners.emplace_back(&listener);
}

void Audio::RemoveListener(Component& listener) {
    std::erase(_listeners, &listener);
}

Channel Audio::PlaySound(const Asset<Sound>& sound, std::optional<Vec2> position, SceneObject* follows) {
    if (!sound)
        return {};
    // ReadClips refuses an empty list, so the divisor is not zero.
    const AudioClip& clip = sound->Clips[_random() % sound->Clips.size()];
    // A PitchRange of 0.1 gives a pitch from 0.9 to 1.1. As Describe keeps the range below 1, the
    // pitch stays above 0.
    const float pitch = 1 + sound->PitchRange * std::uniform_real_distribution<float>(-1, 1)(_random);
    const Playback::Settings settings{.Clip = clip, .Loop = {0, clip.SampleCount()}, .Pitch = pitch};
    return Begin({std::make_unique<Playback>(_mixer.get(), settings), position, follows});
}

Channel Audio::Begin(Playing playing) {
    if (!playing.What->IsMusic()) {
        // New playings are appended, so the first match is the oldest. Sounds that have stopped
        // but are not yet erased do not count, nor does music.
        auto sounds = _playing | std::views::filter([](const Playing& each) {
                          return !each.What->IsMusic() && each.What->IsPlaying();
                      });
        if (std::ranges::distance(sounds) >= static_cast<ptrdiff_t>(MostSounds))
            sounds.front().What->Stop();
    }
    // Gives the playing its mix and place before it is first heard, not a frame later.
    Refresh(playing);
    return Channel(*_playing.emplace_back(std::move(playing)).What);
}

void Audio::Refresh(Playing& playing) const {
    // Once the object is gone, Position keeps the last value copied here.
    if (playing.Follows)
        playing.Position = playing.Follows->Position();
    const float volume = playing.What->IsMusic() ? _musicVolume : _soundVolume;
    // Muting leaves the stored master volume alone, so unmuting restores it. A master of 0.5 and a
    // sound volume of 0.8 give 0.4.
    playing.What->SetMix(_masterMuted ? 0 : _masterVolume * volume, playing.Position ? PanAt(*playing.Position) : 0);
    playing.What->StartWhenReady();
}

// Measures how far the position lies along the listener's own right-hand direction, so turning the
// listener changes the pan. 4 units to the right give 0.25, and 8 or more give 0.5; what lies
// straight ahead gives 0.
float Audio::PanAt(Vec2 position) const {
    if (_listeners.empty() || !_listeners.back())
        return 0;
    const SceneObject& listener = _listeners.back()->Object();
    const float right = glm::dot(position - listener.Position(), Direction(listener.Rotation()));
    return WidestPan * std::clamp(right / WidestPanDistance, -1.0f, 1.0f);
}

} // namespace QuillfenGames

#pragma once

#include "platform/audio/Mixer.h"
#include "platform/base/Lifetime.h"
#include "platform/routines/BlockPool.h"

#include <future>

namespace QuillfenGames {

/// One playing of a clip, which a Channel refers to. Without a mixer it only keeps time.
class Playback : public Tracked {
public:
    struct Settings {
        AudioClip Clip;
        LoopRange Loop;
        bool Loops = false;
        int Position = 0;
        float Pitch = 1;
        /// Music is decoded in the background, waits at its position until then, and is let go afterwards.
        bool IsMusic = false;
    };

    Playback(Mixer* mixer, Settings settings);

    /// From the pool of short-lived things, so that a sound or a track started again takes nothing from the heap.
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* playback, size_t size) noexcept { BlockPool::Free(playback, size); }

    bool IsMusic() const { return _settings.IsMusic; }
    bool IsPlaying() const { return !_stopped && (!_voice || _voice->IsPlaying()); }
    /// Whether it can be destroyed without waiting for its decoding.
    bool IsFinished() const { return !IsPlaying() && !_decoding.valid(); }
    void Stop();

    bool Loops() const { return _settings.Loops; }
    void SetLoops(bool loops);
    int Position() const { return _voice ? _voice->Position() : static_cast<int>(_position); }
    void SetPosition(int position);
    void SetMix(float gain, float pan);

    /// Lets it be heard once it is decoded.
    void StartWhenReady();
    void Advance(double seconds);

private:
    void StartVoice();

    Mixer* _mixer;
    Settings _settings;
    double _position;
    float _gain = 0, _pan = 0;
    bool _stopped = false;
    std::future<std::shared_ptr<const Mixer::Buffer>> _decoding;
    std::shared_ptr<const Mixer::Buffer> _buffer;
    std::unique_ptr<Mixer::Voice> _voice;
};

} // namespace QuillfenGames

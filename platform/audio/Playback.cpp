#include "platform/audio/Playback.h"

#include <algorithm>
#include <cmath>

namespace QuillfenGames {

Playback::Playback(Mixer* mixer, Settings settings)
    : _mixer(mixer), _settings(std::move(settings)), _position(_settings.Position) {
    if (_mixer && IsMusic())
        _decoding = std::async(std::launch::async, [clip = _settings.Clip, loop = _settings.Loop] {
            return std::make_shared<const Mixer::Buffer>(clip, loop, true);
        });
    else if (_mixer)
        _buffer = _mixer->Cached(_settings.Clip);
}

void Playback::Stop() {
    _stopped = true;
    if (_voice)
        _mixer->FadeOut(std::move(_voice));
}

void Playback::SetLoops(bool loops) {
    _settings.Loops = loops;
    if (_voice)
        _voice->SetLoops(loops);
}

void Playback::SetPosition(int position) {
    if (position >= _settings.Clip.SampleCount())
        return Stop();
    _position = std::max(position, 0);
    // A second voice takes over, so that the jump is a short cross-fade.
    if (_voice) {
        _mixer->FadeOut(std::move(_voice));
        StartVoice();
    }
}

void Playback::SetMix(float gain, float pan) {
    if (gain == _gain && pan == _pan)
        return;
    _gain = gain;
    _pan = pan;
    if (_voice)
        _voice->SetMix(gain, pan);
}

void Playback::StartWhenReady() {
    // The loopback output has no listener to keep waiting, and what it renders must not depend on the machine's speed.
    if (_decoding.valid() &&
        (_mixer->IsLoopback() || _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        _buffer = _decoding.get();
        _mixer->FreeWhenUnused(_buffer);
    }
    // A large buffer takes longer than a frame to fill or free in the background, and the library keeps every buffer
    // locked meanwhile: a sound waits for the next frame rather than hold this one up.
    if (!_buffer || _voice || _stopped || (!_mixer->IsLoopback() && Mixer::AreBuffersInWork()))
        return;
    StartVoice();
}

void Playback::Advance(double seconds) {
    if (_mixer)
        return;
    const auto [start, end] = _settings.Loop;
    const bool repeats = Loops() && _position < end;
    _position += seconds * _settings.Clip.SampleRate() * _settings.Pitch;
    if (repeats && _position >= end)
        _position = start + std::fmod(_position - start, end - start);
    else if (_position >= _settings.Clip.SampleCount())
        Stop();
}

void Playback::StartVoice() {
    _voice = std::make_unique<Mixer::Voice>(_buffer, _settings.Pitch);
    _voice->SetLoops(Loops());
    _voice->SetMix(_gain, _pan);
    _voice->Start(static_cast<int>(_position));
}

} // namespace QuillfenGames

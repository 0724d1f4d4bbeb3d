/*
 * Plays one music track at a time and changes tracks by way of the current one's outro. A first
 * track starts at once; a later one waits in _nextTrack while the outro routine lets the bar
 * finish, jumps to the end of the loop and plays out the rest.
 */
#include "presentation/music/MusicController_Default.h"

#include "core/api/ServiceLocator.h"
#include "platform/audio/Audio.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr int BeatsPerBar = 4;

/// A whole bar at the very start of one; nothing for a track without a tempo.
int SamplesToNextBar(const Music& track, int position) {
    const int rate = track.Clips.front().SampleRate();
    const int bar = track.BeatsPerMinute > 0 ? rate * 60 / track.BeatsPerMinute * BeatsPerBar : 0;
    // At 44100 samples per second and 120 beats per minute a bar has 88200 samples; position
    // 100000 is 11800 into one, which leaves 76400.
    return bar > 0 ? bar - position % bar : 0;
}

Seconds TimeOf(int samples, const AudioClip& clip) {
    // The cast avoids integer division: 22050 samples at 44100 are 0.5 seconds, not 0.
    return Seconds(static_cast<double>(samples) / clip.SampleRate());
}

} // namespace

void MusicController_Default::Wake() {
    ServiceLocator::Current().Register<IMusicController>(*this);
}

void MusicController_Default::OnDestroyed() {
    // The outro changes the loop mode on the track asset itself, which can outlive this component.
    if (_currentTrack)
        _currentTrack->LoopMode = MusicLoopMode::LoopPoints;
}

void MusicController_Default::Play(Asset<Music> track) {
    if (!track)
        return;
    const bool isEnding = _outroRoutine.IsRunning();
    // While its outro runs, the current track can be asked for again and is queued to start
    // afresh.
    if ((track == _currentTrack && !isEnding) || track == _nextTrack) {
        Log::Info("{} is already playing!", track->DisplayName);
    } else if (!_currentTrack && !isEnding) {
        Log::Info("{} is playing immediately!", track->DisplayName);
        PlayInternal(track);
    } else {
        Log::Info("{} is playing after after Outro!", track->DisplayName);
        // Replaces a track that was already waiting; the running outro is not restarted.
        _nextTrack = track;
        PlayOutro();
    }
}

void MusicController_Default::PlayOutro() {
    if (!_outroRoutine.IsRunning())
        _outroRoutine = Routines::Start(_PlayOutroOnNextBeat());
}

void MusicController_Default::PlayInternal(Asset<Music> track) {
    _currentChannel.Stop();
    _currentTrack = track;
    track->LoopMode = MusicLoopMode::LoopPoints;
    _currentChannel = Audio::PlayMusic(track);
}

// Waits for the next bar, not merely the next beat. A track without a tempo goes to its outro
// without delay.
Routine MusicController_Default::_PlayOutroOnNextBeat() {
    if (!_currentTrack)
        co_return;
    co_await TimeOf(SamplesToNextBar(*_currentTrack, _currentChannel.SamplePosition()), _currentTrack->Clips.front());
    co_await _PlayOutroImmediate();
}

Routine MusicController_Default::_PlayOutroImmediate() {
    _currentChannel.SetLoops(false);
    _currentTrack->LoopMode = MusicLoopMode::NoLooping;

    const AudioClip clip = _currentTrack->Clips.front();
    const int outroStart = clip.SampleAt(_currentTrack->LoopEnd);
    _currentChannel.SetSamplePosition(outroStart);
    co_await TimeOf(clip.SampleCount() - outroStart, clip);

    // Emptying _nextTrack matters, or a later request for that track would pass for one already
    // queued.
    if (_nextTrack)
        PlayInternal(std::exchange(_nextTrack, {}));
    else
        _currentTrack = {};
}

} // namespace QuillfenGames::VeltrimPlok

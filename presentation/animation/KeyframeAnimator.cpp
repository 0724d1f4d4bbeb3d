/*
 * Keeps the clock behind the animators. Wake derives the elapsed time from the initial progress
 * and caches that state; Update then advances the time by the loop mode, divides it by the
 * duration, eases the result and passes it to the derived class's Apply. Restart and ResetState
 * return to the cached state.
 */
#include "presentation/animation/KeyframeAnimator.h"

#include "platform/time/Time.h"

namespace QuillfenGames::VeltrimPlok {

void KeyframeAnimator::Describe(Fields& fields) {
    fields("_playOnAwake", _playOnAwake);
    fields("_initialProgress", _initialProgress);
    fields("_duration", _duration);
    fields("_easing", _easing);
    fields("_loopMode", _loopMode);
    fields.Operation("Play", this, &KeyframeAnimator::Play);
    fields.Operation("Stop", this, &KeyframeAnimator::Stop);
    fields.Operation("Restart", this, &KeyframeAnimator::Restart);
    fields.Operation("ResetState", this, &KeyframeAnimator::ResetState);
    fields.Operation("CacheInitialState", this, &KeyframeAnimator::CacheInitialState);
    // Clamped after the fields have been visited, so values set through them are brought into
    // range: a progress of 1.4 becomes 1, a duration of -2 becomes 0.
    _initialProgress = Clamp01(_initialProgress);
    _duration = std::max(_duration, 0.0f);
}

void KeyframeAnimator::Restart() {
    _isPlaying = true;
    _initialProgress = _initialState.Progress;
    _elapsedTimeInCurrentLoop = _initialState.ElapsedTimeInCurrentLoop;
    _currentProgress = _initialState.CurrentProgress;
}

void KeyframeAnimator::ResetState() {
    Restart();
    _duration = _initialState.Duration;
    _loopMode = _initialState.LoopMode;
    // Must come after Restart, which turns play on regardless.
    _isPlaying = _playOnAwake;
}

void KeyframeAnimator::CacheInitialState() {
    _initialState = {_initialProgress, _currentProgress, _elapsedTimeInCurrentLoop, _duration, _loopMode};
}

// Not left to the start step: an animation may be restarted in the very frame that activates its object.
void KeyframeAnimator::Wake() {
    // A progress of 0.25 with a duration of 4 starts at 1 second.
    _elapsedTimeInCurrentLoop = _initialProgress * _duration;
    _currentProgress = _initialProgress;
    CacheInitialState();
}

void KeyframeAnimator::Update() {
    if (!_isPlaying)
        return;
    // A duration of 0 would break the division and the fmod in Advance, so it jumps straight to
    // the end.
    if (_duration > 0) {
        Advance(Time::Delta());
        _currentProgress = _elapsedTimeInCurrentLoop / _duration;
    } else {
        _currentProgress = 1;
    }
    Apply(Core::Easings::Interpolate(_currentProgress, _easing));
}

void KeyframeAnimator::Advance(float seconds) {
    float& elapsed = _elapsedTimeInCurrentLoop;
    switch (_loopMode) {
    // Stops exactly at the duration, which makes the progress 1 and HasEnded true.
    case LoopMode::None: elapsed = std::min(elapsed + seconds, _duration); break;
    // Carries the excess into the next loop: 0.9 + 0.3 with a duration of 1 gives 0.2.
    case LoopMode::Continuous: elapsed = std::fmod(elapsed + seconds, _duration); break;
    case LoopMode::PingPong:
        elapsed += seconds * static_cast<float>(_pingPongDirection);
        if (elapsed <= 0 || elapsed >= _duration) {
            _pingPongDirection = -_pingPongDirection;
            // Reflects the excess at the end that was passed: with a duration of 1, 1.2 becomes
            // 0.8 and -0.2 becomes 0.2.
            elapsed = elapsed <= 0 ? -elapsed : _duration - (elapsed - _duration);
        }
        break;
    }
}

} // namespace QuillfenGames::VeltrimPlok

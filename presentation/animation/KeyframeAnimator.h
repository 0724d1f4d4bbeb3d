#pragma once

#include "core/api/Easings.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the animators: runs a progress from 0 to 1 on game time, loops it and eases it.
class KeyframeAnimator : public Component {
public:
    enum class LoopMode { None, Continuous, PingPong };

    struct State {
        float Progress = 0;
        float CurrentProgress = 0;
        float ElapsedTimeInCurrentLoop = 0;
        float Duration = 0;
        KeyframeAnimator::LoopMode LoopMode = LoopMode::None;
    };

    void Describe(Fields& fields) override;

    bool PlayOnAwake() const { return _playOnAwake; }
    float Duration() const { return _duration; }
    bool IsPlaying() const { return _isPlaying; }

    void Play() { _isPlaying = true; }
    void Stop() { _isPlaying = false; }
    /// Plays from the initial progress, in whichever direction it was going.
    void Restart();
    /// Goes back to the initial state, and plays only if it does so by itself.
    void ResetState();
    /// Makes the present state the initial one.
    void CacheInitialState();

protected:
    /// Called in every frame of play. Some curves overshoot 0 and 1.
    virtual void Apply(float easedProgress) = 0;

    /// Whether it does not loop and is at its end.
    bool HasEnded() const { return _loopMode == LoopMode::None && _currentProgress >= 1; }

    void Wake() override;

private:
    void Update() final;

    void Advance(float seconds);

    bool _playOnAwake = true;
    float _initialProgress = 0;
    float _duration = 1;
    Core::Easings::Functions _easing = Core::Easings::Functions::CubicEaseInOut;
    LoopMode _loopMode = LoopMode::PingPong;

    bool _isPlaying = false;
    float _elapsedTimeInCurrentLoop = 0;
    float _currentProgress = 0;
    int _pingPongDirection = 1;
    State _initialState;
};

} // namespace QuillfenGames::VeltrimPlok

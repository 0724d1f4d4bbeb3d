/*
 * Runs value changes over time, from a list of heap-held states that the Tween handles merely
 * refer to. Progress and Start apply the starting value and add a state; the handle's methods then
 * adjust it. Once a frame, Advance moves every state on by its clock, hands the eased progress to
 * its target and calls back on completion. States are marked as finished first and removed only
 * after the loop, so callbacks may start, restart or kill tweens meanwhile.
 */
#include "platform/tweens/Tweens.h"

#include "platform/base/Log.h"
#include "platform/routines/BlockPool.h"
#include "platform/world/SceneObject.h"

#include <numbers>

namespace QuillfenGames {

struct TweenState final : Tracked {
    /// Tweens come and go with the game's events; their memory is kept for the next ones.
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* tween, size_t size) noexcept { BlockPool::Free(tween, size); }

    /// One of the two says what the tween changes.
    Callback<float> Apply;
    TweenSetter Setter;
    Callback<> OnComplete;
    double Duration = 0;
    double Elapsed = 0;
    int Loops = 1;
    Ease Curve = Ease::OutQuad;
    Clock Timing = Clock::Game;
    bool Reusable = false;
    bool Paused = false;
    bool Completed = false;
    bool Killed = false;

    // A setter that was given counts even after its owner is gone; the tween is then without a
    // target and does not fall back on Apply.
    bool HasTarget() const { return Setter.IsSet() ? static_cast<bool>(Setter) : static_cast<bool>(Apply); }
    bool IsDone() const { return Completed || Killed || !HasTarget(); }
    bool IsSpent() const { return Killed || !HasTarget() || (Completed && !Reusable); }

    void Set(float progress) const {
        if (Setter.IsSet())
            Setter(progress);
        else
            Apply(progress);
    }

    void Advance() {
        const float delta = Time::Delta(Timing);
        // A standing clock skips the tween, except one of no duration, which completes even in a
        // pause.
        if (IsDone() || Paused || (delta == 0 && Duration > 0))
            return;
        Elapsed += delta;
        Completed = Elapsed >= Duration * Loops - 1e-6;

        // On completion the exact loop count replaces the quotient, so the last value is exact and
        // a duration of 0 is never divided by. Loop position 1.3 plays as 0.7, on the way back;
        // two full loops end at 0.
        const double loopsPlayed = Completed ? Loops : Elapsed / Duration;
        const double outAndBack = std::fmod(loopsPlayed, 2.0);
        Set(QuillfenGames::Eased(Curve, static_cast<float>(outAndBack > 1 ? 2 - outAndBack : outAndBack)));
        // Set may have run code that killed the tween, which must then not report completion. If
        // the callback restarts it, Completed is false again and the tween stays in the list.
        if (Completed && !Killed)
            Callback<>{OnComplete}(); // a copy, since it may replace itself
    }
};

namespace {

/// A sine that fades to nothing, with its first peak at 1.
float Swing(float progress, float seconds, int vibrato, float elasticity) {
    // Counts half waves: 10 per second over 0.4 seconds make 4, so the first peak is at progress
    // 0.125. The fade is scaled to be 1 just there, and capped at 1 before it.
    const float swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * seconds));
    const float fade = (1 - progress) / (1 - 0.5f / swings);
    const float wave = std::sin(progress * swings * std::numbers::pi_v<float>) * std::min(fade, 1.0f);
    return wave < 0 ? wave * elasticity : wave;
}

} // namespace

Tween::Tween(TweenState* state) : _state(state) {}

Tween Tween::Eased(Ease ease) const {
    if (_state)
        _state->Curve = ease;
    return *this;
}

Tween Tween::OnRealTime() const {
    if (_state)
        _state->Timing = Clock::Real;
    return *this;
}

Tween Tween::Yoyo(int loops) const {
    if (_state)
        _state->Loops = loops;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (_state)
        _state->OnComplete = std::move(callback);
    return *this;
}

Tween Tween::Reusable() const {
    if (_state)
        _state->Reusable = true;
    return *this;
}

Tween Tween::Pause() const {
    if (_state)
        _state->Paused = true;
    return *this;
}

void Tween::Restart() const {
    if (!_state || _state->Killed)
        return;
    _state->Elapsed = 0;
    _state->Paused = _state->Completed = false;
    // Shows the starting value at once rather than at the next Advance.
    _state->Set(0);
}

void Tween::Kill() const {
    if (_state)
        _state->Killed = true;
}

bool Tween::IsDone() const {
    return !_state || _state->IsDone();
}

// Defined here because destroying the list needs the complete TweenState, which the header only
// declares.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Progress(float seconds, Callback<float> apply) {
    apply(0);
    TweenState& tween = Add(seconds);
    tween.Apply = std::move(apply);
    return Tween(&tween);
}

Tween Tweens::Start(float seconds, const TweenSetter& setter) {
    setter(0);
    TweenState& tween = Add(seconds);
    tween.Setter = setter;
    return Tween(&tween);
}

TweenState& Tweens::Add(float seconds) {
    TweenState& tween = *Get()._tweens.emplace_back(std::make_unique<TweenState>());
    tween.Duration = seconds;
    return tween;
}

Tween Tweens::PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const auto apply = [=, &object, rest = object.LocalScale()](float progress) {
        object.SetLocalScale(rest + punch * Swing(progress, seconds, vibrato, elasticity));
    };
    // Swing shapes the motion itself; the default OutQuad would bend its timing.
    return Start(seconds, TweenSetter(object, apply)).Eased(Ease::Linear);
}

Tween Tweens::PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato, float elasticity) {
    const auto apply = [=, &object, rest = object.LocalRotation()](float progress) {
        object.SetLocalRotation(rest + degrees * Swing(progress, seconds, vibrato, elasticity));
    };
    return Start(seconds, TweenSetter(object, apply)).Eased(Ease::Linear);
}

void Tweens::Advance() {
    // The count is taken beforehand, so tweens added by callbacks wait for the next frame. The
    // list may grow and move its pointers, but the states stay where they are, which keeps `tween`
    // valid.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!Log::Guarded([&] { tween.Advance(); }))
            tween.Killed = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsSpent(); });
}

} // namespace QuillfenGames

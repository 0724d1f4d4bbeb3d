#include "platform/tweens/Tweens.h"

#include "platform/base/Log.h"
#include "platform/world/SceneObject.h"

#include <numbers>

namespace QuillfenGames {

struct TweenState final : Tracked {
    Callback<float> Apply;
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

    bool IsDone() const { return Completed || Killed || !Apply; }
    bool IsSpent() const { return Killed || !Apply || (Completed && !Reusable); }

    void Advance() {
        const float delta = Time::Delta(Timing);
        if (IsDone() || Paused || (delta == 0 && Duration > 0))
            return;
        Elapsed += delta;
        Completed = Elapsed >= Duration * Loops - 1e-6;

        const double loopsPlayed = Completed ? Loops : Elapsed / Duration;
        const double outAndBack = std::fmod(loopsPlayed, 2.0);
        Apply(QuillfenGames::Eased(Curve, static_cast<float>(outAndBack > 1 ? 2 - outAndBack : outAndBack)));
        if (Completed && !Killed)
            Callback<>{OnComplete}(); // a copy, since it may replace itself
    }
};

namespace {

/// A sine that fades to nothing, with its first peak at 1.
float Swing(float progress, float seconds, int vibrato, float elasticity) {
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
    _state->Apply(0);
}

void Tween::Kill() const {
    if (_state)
        _state->Killed = true;
}

bool Tween::IsDone() const {
    return !_state || _state->IsDone();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Progress(float seconds, Callback<float> apply) {
    apply(0);
    TweenState& tween = *Get()._tweens.emplace_back(std::make_unique<TweenState>());
    tween.Apply = std::move(apply);
    tween.Duration = seconds;
    return Tween(&tween);
}

Tween Tweens::PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const auto apply = [=, &object, rest = object.LocalScale()](float progress) {
        object.SetLocalScale(rest + punch * Swing(progress, seconds, vibrato, elasticity));
    };
    return Progress(seconds, {&object, apply}).Eased(Ease::Linear);
}

Tween Tweens::PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato, float elasticity) {
    const auto apply = [=, &object, rest = object.LocalRotation()](float progress) {
        object.SetLocalRotation(rest + degrees * Swing(progress, seconds, vibrato, elasticity));
    };
    return Progress(seconds, {&object, apply}).Eased(Ease::Linear);
}

void Tweens::Advance() {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!Log::Guarded([&] { tween.Advance(); }))
            tween.Killed = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsSpent(); });
}

} // namespace QuillfenGames

/*
 * Follows one effect through its events. Initialize stores it, starts the timer and subscribes;
 * Show swells the icon; a reset restarts the timer with a punch; expiry or cancellation
 * unsubscribes, clears the effect and shrinks the object away. A null _effect thus also tells Show
 * that it comes too late.
 */
#include "ui/hud/PowerupIndicator.h"

#include "ui/hud/PowerupIndicatorController.h"

namespace QuillfenGames::VeltrimPlok {

void PowerupIndicator::Describe(Fields& fields) {
    fields("_iconImage", _iconImage);
    fields("_timer", _timer);
}

void PowerupIndicator::Initialize(PowerUpEffect& effect) {
    _effect = &effect;
    _iconImage->SetSprite(effect.Icon);
    StartCountdown();
    effect.onPowerUpEffectExpired.Add(this, &PowerupIndicator::OnEffectEnded);
    effect.onPowerUpEffectCanceled.Add(this, &PowerupIndicator::OnEffectEnded);
    effect.onPowerUpEffectReset.Add(this, &PowerupIndicator::OnEffectReset);
    // Zero scale hides the object but leaves it active, so its position can serve as the target of
    // the flying icon.
    Object().SetLocalScale(Vec2(0));
}

void PowerupIndicator::Show() {
    // The effect may have ended while its icon was in flight.
    if (!_effect)
        return;
    _scaleTween.Kill();
    _scaleTween =
        Tweens::To(Object(), &SceneObject::SetLocalScale, Vec2(0.4f), Vec2(1), 0.25f).Eased(Ease::OutBack).OnRealTime();
}

void PowerupIndicator::StartCountdown() {
    _timerTween.Kill();
    // Unlike the scale tweens, this one is not put on real time.
    _timerTween = Tweens::To(*_timer, &Image::SetFillAmount, 1, 0, _effect->Duration).Eased(Ease::Linear);
}

void PowerupIndicator::OnEffectReset() {
    StartCountdown();
    _scaleTween.Kill();
    _scaleTween = Tweens::PunchScale(Object(), Vec2(0.2f), 0.2f, 1, 0.5f).OnRealTime();
}

void PowerupIndicator::OnEffectEnded() {
    const SceneObject* parent = Object().Parent();
    // Dropping the entry now lets a later pickup of this effect make a new indicator instead of
    // finding one that is shrinking.
    if (auto* controller = parent ? parent->Find<PowerupIndicatorController>() : nullptr)
        controller->RemoveIndicator(_effect->ID());

    // Has to happen before the pointer is cleared, since the events are reached through it.
    _effect->onPowerUpEffectExpired.RemoveAllOf(this);
    _effect->onPowerUpEffectCanceled.RemoveAllOf(this);
    _effect->onPowerUpEffectReset.RemoveAllOf(this);
    _effect = nullptr;
    Routines::Start(_Disappear());
}

Routine PowerupIndicator::_Disappear() {
    _scaleTween.Kill();
    co_await Tweens::To(Object(), &SceneObject::SetLocalScale, Object().LocalScale(), Vec2(0), 0.25f)
        .Eased(Ease::InBack)
        .OnRealTime();
    Object().Destroy();
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "gameplay/api/PowerUpEffect.h"
#include "platform/canvas/Image.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows an active power-up and its remaining time, and goes when the effect ends.
class PowerupIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The countdown begins at once, but nothing is seen until Show.
    void Initialize(PowerUpEffect& effect);
    void Show();

private:
    void StartCountdown();
    void OnEffectReset();
    void OnEffectEnded();
    Routine _Disappear();

    Ref<Image> _iconImage, _timer;
    Ref<PowerUpEffect> _effect;
    Tween _timerTween, _scaleTween;
};

/// The icon on its way from the pickup to its indicator.
class Powerup_FlyToUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("_iconImage", _iconImage); }

    void Initialize(Asset<Sprite> icon) { _iconImage->SetSprite(icon); }

private:
    Ref<Image> _iconImage;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Turns a pickup into an indicator and an icon that flies to it. The handler finds or makes the
 * indicator under the effect's id, rebuilds the layout and starts a flight of 0.8 seconds; on
 * landing the indicator is shown and the flying icon destroyed.
 */
#include "ui/hud/PowerupIndicatorController.h"

#include "gameplay/powerups/PowerUp.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/graphics/Camera.h"

namespace QuillfenGames::VeltrimPlok {

void PowerupIndicatorController::Describe(Fields& fields) {
    fields("_powerupIndicatorTemplate", _powerupIndicatorTemplate);
    fields("_flyToUITemplate", _flyToUITemplate);
}

void PowerupIndicatorController::Start() {
    PowerUp::onNewPowerupCollected.Add(this, [this](PowerUp::NewPowerupCollectedEventArgs args) {
        OnNewPowerupCollected(*args.Effect, args.PowerupPosition);
    });
}

void PowerupIndicatorController::OnNewPowerupCollected(PowerUpEffect& effect, Vec2 position) {
    // Indexing adds an empty entry for a new id, and the reference lets the assignment below fill
    // it.
    Ref<PowerupIndicator>& indicator = _indicators[effect.ID()];
    if (!indicator || effect.EffectType == PowerUpEffectType::Stackable) {
        indicator = &_powerupIndicatorTemplate.Instantiate(&Object());
        indicator->Initialize(effect);
    } else if (effect.EffectType != PowerUpEffectType::Refreshable) {
        // The effect already has an indicator and is neither stackable nor refreshable, so no icon
        // flies.
        return;
    }
    // A new indicator must be placed first, because the flight reads its position once, as the end
    // of the tween.
    Layout::Rebuild(Object());
    Routines::Start(_FlyIcon(effect.Icon, position, indicator));
}

Routine PowerupIndicatorController::_FlyIcon(Asset<Sprite> icon, Vec2 worldPosition, Ref<PowerupIndicator> indicator) {
    const Vec2 start = Ref<Camera>(Camera::Main())->WorldToScreenPoint(worldPosition);
    const Ref<Powerup_FlyToUI> flying = &_flyToUITemplate.Instantiate(start, 0, Object().Parent());
    flying->Initialize(icon);
    co_await Tweens::To(flying->Object(), &SceneObject::SetPosition, start, indicator->Object().Position(), 0.8f)
        .Eased(Ease::InCubic)
        .OnRealTime();

    // Both references are tested after the wait, as either object may have been destroyed
    // meanwhile.
    if (indicator)
        indicator->Show();
    if (flying)
        flying->Object().Destroy();
}

} // namespace QuillfenGames::VeltrimPlok

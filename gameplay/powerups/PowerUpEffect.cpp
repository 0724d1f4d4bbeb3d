/*
 * Counts an effect's time and ends it once the duration is reached.
 */
#include "gameplay/api/PowerUpEffect.h"

namespace QuillfenGames::VeltrimPlok {

void PowerUpEffect::Describe(Fields& fields) {
    fields("_id", _id);
    fields("EffectType", EffectType);
    fields("Duration", Duration);
    fields("Icon", Icon);
    fields("IconCollected", IconCollected);
    Duration = std::max(Duration, 0.01f);
}

void PowerUpEffect::UpdateTimer(float deltaTime) {
    _timer += deltaTime;
    CheckExpired();
}

void PowerUpEffect::CheckExpired() {
    if (_timer >= Duration)
        End(onPowerUpEffectExpired);
}

void PowerUpEffect::ResetTimer() {
    _timer = 0;
    onPowerUpEffectReset.Raise(this);
}

// Listeners hear of the end after the changes are undone, and are handed the effect itself, so it
// must outlive the announcement: DestroySelf comes last.
void PowerUpEffect::End(const Event<PowerUpEffectEndedEventArgs>& announcement) {
    RemoveEffect();
    announcement.Raise({this});
    DestroySelf();
}

} // namespace QuillfenGames::VeltrimPlok

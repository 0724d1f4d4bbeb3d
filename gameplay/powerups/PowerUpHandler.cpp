/*
 * Keeps the list of active effects in step with their events. Add subscribes Remove to both ways
 * an effect can end, so expiry and cancelling leave the list by the same path. Sounds are matched
 * to effects afterwards, through the effect that was triggered last.
 */
#include "gameplay/powerups/PowerUpHandler.h"

#include "core/api/ServiceLocator.h"

namespace QuillfenGames::VeltrimPlok {

std::unique_ptr<PowerUpEffect> PowerUpHandler::Add(std::unique_ptr<PowerUpEffect> newEffect) {
    const auto existing = std::ranges::find(_activeEffects, newEffect->ID(), &PowerUpEffect::ID);
    // The old sound is stopped before the timer restarts, and the active effect is marked as last
    // triggered so that the pickup's next sound is booked on it. An effect of another type is
    // added beside the one with the same id.
    if (existing != _activeEffects.end() && newEffect->EffectType == PowerUpEffectType::Refreshable) {
        _lastTriggeredEffect = existing->get();
        StopAndRemoveSoundForEffect(*_lastTriggeredEffect);
        _lastTriggeredEffect->ResetTimer();
        return newEffect;
    }

    newEffect->onPowerUpEffectExpired.Add(this, &PowerUpHandler::Remove);
    newEffect->onPowerUpEffectCanceled.Add(this, &PowerUpHandler::Remove);
    newEffect->Apply(*_player);
    _lastTriggeredEffect = newEffect.get();
    _activeEffects.push_back(std::move(newEffect));
    return nullptr;
}

void PowerUpHandler::Cancel(Ref<PowerUpEffect> effect) {
    // The address is only compared with the list, and the effect is not touched unless it is found
    // there.
    if (std::ranges::count(_activeEffects, effect.Get(), &std::unique_ptr<PowerUpEffect>::get) > 0)
        effect->Cancel();
}

void PowerUpHandler::CancelAll() {
    // Ends because each cancelled effect leaves the list through Remove.
    while (!_activeEffects.empty())
        _activeEffects.back()->Cancel();
}

void PowerUpHandler::Wake() {
    _soundManager = &Service<IInteractSoundManager>();
    _soundManager->OnPowerUpSoundStarted.Add(this, &PowerUpHandler::OnPowerUpSoundStarted);
}

// The bound is taken anew after each step, as one expiry may remove several effects: with three,
// if handling the third empties the list, i becomes min(2, 0) = 0 and the loop stops.
void PowerUpHandler::Update() {
    // Backwards, since an effect that expires leaves the list.
    for (size_t i = _activeEffects.size(); i > 0; i = std::min(i - 1, _activeEffects.size()))
        _activeEffects[i - 1]->UpdateTimer(Time::Delta());
}

void PowerUpHandler::Remove(PowerUpEffect::PowerUpEffectEndedEventArgs args) {
    const auto active = std::ranges::find(_activeEffects, args.Effect.Get(), &std::unique_ptr<PowerUpEffect>::get);
    if (active == _activeEffects.end())
        return;
    _effectChannels.erase(args.Effect.Get());
    // Remove runs in the middle of the effect's own End, so erasing the owner would delete the
    // effect under its feet. It takes ownership of itself first.
    args.Effect->OwnSelf(std::move(*active));
    _activeEffects.erase(active);
}

void PowerUpHandler::OnPowerUpSoundStarted(Asset<Sound>, Channel channel) {
    // The first sound uses up the mark; a sound that starts with no effect waiting is not tracked.
    if (const Ref<PowerUpEffect> effect = std::exchange(_lastTriggeredEffect, nullptr))
        _effectChannels[effect.Get()].push_back(channel);
}

void PowerUpHandler::StopAndRemoveSoundForEffect(const PowerUpEffect& effect) {
    if (const auto entry = _effectChannels.extract(&effect)) {
        for (const Channel& channel : entry.mapped())
            _soundManager->StopTrackedSound(channel);
    }
}

} // namespace QuillfenGames::VeltrimPlok

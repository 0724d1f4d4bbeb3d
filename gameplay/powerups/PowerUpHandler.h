#pragma once

#include "gameplay/api/PowerUpEffect.h"
#include "platform/world/Component.h"
#include "presentation/api/IInteractSoundManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Owns the effects that are active on one actor, and counts their time.
class PowerUpHandler final : public Component {
public:
    void Describe(Fields& fields) override { fields("_player", _player); }

    /// Keeps and applies the copy, unless it only refreshes an active effect: then it is handed back.
    std::unique_ptr<PowerUpEffect> Add(std::unique_ptr<PowerUpEffect> newEffect);
    /// Does nothing for an effect that is not active here.
    void Cancel(Ref<PowerUpEffect> effect);
    /// The newest first.
    void CancelAll();

private:
    void Wake() override;
    void Update() override;
    void Remove(PowerUpEffect::PowerUpEffectEndedEventArgs args);
    void OnPowerUpSoundStarted(Asset<Sound> sound, Channel channel);
    void StopAndRemoveSoundForEffect(const PowerUpEffect& effect);

    Ref<SceneObject> _player;
    Ref<IInteractSoundManager> _soundManager;
    std::vector<std::unique_ptr<PowerUpEffect>> _activeEffects;
    std::map<const PowerUpEffect*, std::vector<Channel>> _effectChannels;
    /// Added or refreshed last, and still without its sound, which the pickup starts a moment later.
    Ref<PowerUpEffect> _lastTriggeredEffect;
};

} // namespace QuillfenGames::VeltrimPlok

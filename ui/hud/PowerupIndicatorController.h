#pragma once

#include "platform/world/Template.h"
#include "ui/hud/PowerupIndicator.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps an indicator for each active power-up in the layout on its object.
class PowerupIndicatorController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Forgets the effect's indicator, which removes itself.
    void RemoveIndicator(const std::string& effectID) { _indicators.erase(effectID); }

private:
    void Start() override;

    void OnNewPowerupCollected(PowerUpEffect& effect, Vec2 position);
    Routine _FlyIcon(Asset<Sprite> icon, Vec2 worldPosition, Ref<PowerupIndicator> indicator);

    Template<PowerupIndicator> _powerupIndicatorTemplate;
    Template<Powerup_FlyToUI> _flyToUITemplate;
    /// The newest one for each effect's id.
    std::map<std::string, Ref<PowerupIndicator>> _indicators;
};

} // namespace QuillfenGames::VeltrimPlok

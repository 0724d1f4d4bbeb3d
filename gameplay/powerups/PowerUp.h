#pragma once

#include "gameplay/api/PowerUpEffect.h"
#include "gameplay/interactables/Collectible.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

/// A pickup that puts a copy of its effect on the character.
class PowerUp final : public Collectible {
public:
    struct NewPowerupCollectedEventArgs {
        /// If it only refreshed an active effect, this copy is gone after the event.
        Ref<PowerUpEffect> Effect;
        Vec2 PowerupPosition;
    };

    static inline Event<NewPowerupCollectedEventArgs> onNewPowerupCollected;

    void Describe(Fields& fields) override {
        Collectible::Describe(fields);
        fields("_effect", _effect);
        fields("_collectedVisualTemplate", _collectedVisualTemplate);
    }

    Asset<PowerUpEffect> Effect() const { return _effect; }

private:
    Routine _Collect(Ref<Collider> player) override;

    Asset<PowerUpEffect> _effect;
    Template<SpriteRenderer> _collectedVisualTemplate;
};

} // namespace QuillfenGames::VeltrimPlok

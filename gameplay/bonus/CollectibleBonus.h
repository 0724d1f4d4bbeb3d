/*
 * Declares a collectible that adds its value to the level's score and spawns two templates when
 * picked up, a coin for the counter and a visual for its own place.
 */
#pragma once

#include "gameplay/interactables/Collectible.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

class CollectibleBonus_FlyToUICounter;

/// A bonus point.
class CollectibleBonus final : public Collectible {
public:
    void Describe(Fields& fields) override {
        Collectible::Describe(fields);
        fields("_bonusValue", _bonusValue);
        fields("_flyToCounterTemplate", _flyToCounterTemplate);
        fields("_collectedBonusVisual", _collectedBonusVisual);
    }

private:
    Routine _Collect(Ref<Collider> player) override;
    void SendCoinToCounter();

    // Goes to the score only. The counter rises by one per coin, whatever the value.
    int _bonusValue = 0;
    Template<CollectibleBonus_FlyToUICounter> _flyToCounterTemplate;
    /// Left where the point was.
    Template<> _collectedBonusVisual;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Deals damage to whatever touches a harmful object, provided it can take damage.
 */
#include "gameplay/obstacles/DealDamageOnCollision.h"

#include "gameplay/api/Constants.h"
#include "gameplay/health/HasHealth.h"
#include "platform/physics/Collider.h"

namespace QuillfenGames::VeltrimPlok {

void DealDamageOnCollision::Harm(Collider& other) const {
    auto* victim = other.Object().Find<IDamageable>();
    if (!victim || !IsHarmful())
        return;
    const auto* health = other.Object().Find<HasHealth>();
    // Phasing helps only against the obstacles' layer. A victim without HasHealth cannot be
    // phasing and takes the damage.
    if (health && health->IsPhasing() && Object().Layer() == Constants::OBSTACLE_LAYERNAME)
        return;
    victim->DealDamage(_damageAmount);
}

} // namespace QuillfenGames::VeltrimPlok

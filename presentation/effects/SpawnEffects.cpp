/*
 * Creates particles or a ghost object in answer to a contact with the goal or to a death. The
 * death handlers are subscribed in the start step, and they take the scale from the object that
 * died.
 */
#include "presentation/effects/SpawnEffects.h"

#include "gameplay/health/HasHealth.h"
#include "platform/physics/Collider.h"

namespace QuillfenGames::VeltrimPlok {

void SpawnParticleBurst::Spawn(Vec2 spawnPosition, Vec2 scale) {
    ParticleSystem& burst = _particlesTemplate.Instantiate(spawnPosition);
    burst.Object().SetLocalScale(scale);
    // Waits for the longest lifetime, so if particles live 1 to 2 seconds the burst goes after 2.
    // The call is bound to the burst's own object, not to the spawner.
    Routines::After(burst.StartLifetime().Max, {&burst.Object(), &SceneObject::Destroy});
}

void SpawnParticlesOnCollisionWithGoal::OnContactBegin(Collider& other) {
    if (other.Object().HasTag("Goal"))
        Spawn(Object().Position());
}

void SpawnParticlesOnDeath::Describe(Fields& fields) {
    // Keeps the inherited particle template among the described fields.
    SpawnParticleBurst::Describe(fields);
    fields("_healthComponent", _healthComponent);
}

void SpawnParticlesOnDeath::Start() {
    _healthComponent->onDied.Add(this, &SpawnParticlesOnDeath::OnDied);
}

void SpawnParticlesOnDeath::OnDied(OnDiedEventArgs death) {
    Spawn(death.LastPosition, death.Sender->Object().LocalScale());
}

void SpawnGhostOnDeath::Describe(Fields& fields) {
    fields("_ghostTemplate", _ghostTemplate);
    fields("_healthComponent", _healthComponent);
}

void SpawnGhostOnDeath::Start() {
    _healthComponent->onDied.Add(this, &SpawnGhostOnDeath::OnDied);
}

void SpawnGhostOnDeath::OnDied(OnDiedEventArgs death) {
    _ghostTemplate.Instantiate(Object().Position(), Object().Rotation())
        .SetLocalScale(death.Sender->Object().LocalScale());
}

} // namespace QuillfenGames::VeltrimPlok

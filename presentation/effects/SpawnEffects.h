#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

class HasHealth;
struct OnDiedEventArgs;

/// Base of the components that set off a burst of particles, which outlives them and clears itself away.
class SpawnParticleBurst : public Component {
public:
    void Describe(Fields& fields) override { fields("_particlesTemplate", _particlesTemplate); }

protected:
    void Spawn(Vec2 spawnPosition, Vec2 scale = Vec2(1));

private:
    Template<ParticleSystem> _particlesTemplate;
};

class SpawnParticlesOnCollisionWithGoal final : public SpawnParticleBurst {
    void OnContactBegin(Collider& other) override;
};

class SpawnParticlesOnDeath final : public SpawnParticleBurst {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OnDied(OnDiedEventArgs death);

    Ref<HasHealth> _healthComponent;
};

/// Leaves an object in the pose that its own had at the death.
class SpawnGhostOnDeath final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OnDied(OnDiedEventArgs death);

    Template<> _ghostTemplate;
    Ref<HasHealth> _healthComponent;
};

} // namespace QuillfenGames::VeltrimPlok

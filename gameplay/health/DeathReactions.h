/*
 * Small components that react to the end of a character. Two subscribe to a HasHealth in Start and
 * act on its onDied, while the third waits for contact with the goal and needs no health.
 */
#pragma once

#include "gameplay/health/HasHealth.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/physics/Collider.h"

namespace QuillfenGames::VeltrimPlok {

class DestroyObjectOnDeath final : public Component {
public:
    void Describe(Fields& fields) override { fields("_healthComponent", _healthComponent); }

private:
    void Start() override { _healthComponent->onDied.Add(this, &DestroyObjectOnDeath::OnDied); }
    void OnDied() { Object().Destroy(); }

    // Set from outside through Describe, so it may belong to another object than the one
    // destroyed.
    Ref<HasHealth> _healthComponent;
};

/// Lets the trail outlive the character.
class UnparentTrailRendererOnDeath final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_trailRenderer", _trailRenderer);
        fields("_healthComponent", _healthComponent);
    }

private:
    void Start() override { _healthComponent->onDied.Add(this, &UnparentTrailRendererOnDeath::OnDied); }
    // Children are destroyed with their parent, so the trail is moved out of the character's
    // hierarchy.
    void OnDied() { _trailRenderer->Object().SetParent(nullptr); }

    Ref<TrailRenderer> _trailRenderer;
    Ref<HasHealth> _healthComponent;
};

// Destroys the object that carries this component, not the goal.
class DestroyObjectOnCollisionWithGoal final : public Component {
    void OnContactBegin(Collider& other) override {
        if (other.Object().HasTag("Goal"))
            Object().Destroy();
    }
};

} // namespace QuillfenGames::VeltrimPlok

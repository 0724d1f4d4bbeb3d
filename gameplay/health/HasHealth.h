#pragma once

#include "gameplay/api/IDamageable.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class HasHealth;

struct OnTookDamageEventArgs {
    Ref<HasHealth> Sender;
    int Damage;
    int NewHealth;
};

struct OnDiedEventArgs {
    Ref<HasHealth> Sender;
    Vec2 LastPosition;
};

class HasHealth final : public Component, public IDamageable {
public:
    Event<OnTookDamageEventArgs> onTookDamage;
    /// There is no dead state: every further blow at no health raises this again.
    Event<OnDiedEventArgs> onDied;

    void Describe(Fields& fields) override {
        fields("_maxHealth", _maxHealth);
        fields("_invincible", _invincible);
        fields("_phasing", _phasing);
    }

    void DealDamage(int amount) override;
    void Kill() override { DealDamage(_currentHealth); }

    /// Obstacles look at this; the health itself does not.
    bool IsPhasing() const { return _phasing; }
    void SetPhasing(bool phasing) { _phasing = phasing; }
    void SetInvincibe(bool invicible) { _invincible = invicible; }

private:
    void Start() override { _currentHealth = _maxHealth; }

    int _maxHealth = 1;
    int _currentHealth = 0;
    bool _invincible = false;
    bool _phasing = false;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Harms whatever touches it, in every physics step of the contact. On the obstacles' layer it spares the phasing.
class DealDamageOnCollision : public Component {
public:
    void Describe(Fields& fields) override { fields("_damageAmount", _damageAmount); }

    virtual bool IsHarmful() const { return true; }

private:
    void OnContactBegin(Collider& other) final { Harm(other); }
    void OnContactStay(Collider& other) final { Harm(other); }
    void Harm(Collider& other) const;

    int _damageAmount = 1;
};

} // namespace QuillfenGames::VeltrimPlok

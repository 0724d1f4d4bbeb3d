/*
 * Lets code hurt or kill something without knowing its concrete type.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void DealDamage(int amount) = 0;
    virtual void Kill() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

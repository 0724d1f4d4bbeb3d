#include "gameplay/health/HasHealth.h"

namespace QuillfenGames::VeltrimPlok {

void HasHealth::DealDamage(int amount) {
    if (_invincible)
        return;
    _currentHealth = std::max(0, _currentHealth - amount);
    onTookDamage.Raise({this, amount, _currentHealth});
    if (_currentHealth == 0)
        onDied.Raise({this, Object().Position()});
}

} // namespace QuillfenGames::VeltrimPlok

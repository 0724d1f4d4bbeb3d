#include "gameplay/health/HasHealth.h"

#include <algorithm>
#include <limits>

namespace QuillfenGames::VeltrimPlok {

void HasHealth::DealDamage(int amount) {
    if (_invincible)
        return;
    // Worked out in 64 bits, so that no amount, however absurd, can wrap round.
    _currentHealth = static_cast<int>(
        std::clamp(int64_t{_currentHealth} - amount, int64_t{0}, int64_t{std::numeric_limits<int>::max()}));
    onTookDamage.Raise({this, amount, _currentHealth});
    if (_currentHealth == 0)
        onDied.Raise({this, Object().Position()});
}

} // namespace QuillfenGames::VeltrimPlok

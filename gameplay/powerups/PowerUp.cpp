/*
 * Collecting puts a copy of the effect on the character, announces it and leaves the collected
 * picture behind.
 */
#include "gameplay/powerups/PowerUp.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/powerups/PowerUpHandler.h"
#include "playerdata/api/IAchievementChecker.h"

namespace QuillfenGames::VeltrimPlok {

Routine PowerUp::_Collect(Ref<Collider> player) {
    std::unique_ptr<PowerUpEffect> owned = _effect->Copy();
    const Ref<PowerUpEffect> copy = owned.get();
    Service<IAchievementChecker>().TrackPowerUpUsage();
    // A copy that only refreshed an active effect comes back here, and owned keeps it alive while
    // the event runs.
    owned = player->Object().Get<PowerUpHandler>().Add(std::move(owned));

    onNewPowerupCollected.Raise({copy, Object().Position()});
    _collectedVisualTemplate.Instantiate(Object().Position(), Object().Rotation(), Object().Parent())
        .SetSprite(_effect->IconCollected);
    co_return;
}

} // namespace QuillfenGames::VeltrimPlok

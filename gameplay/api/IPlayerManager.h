/*
 * Gives access to the player character and announces its death and return through events, so that
 * listeners need not keep asking.
 */
#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Event.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames::VeltrimPlok {

struct PlayerDiedEventArgs {};

// Carries the character, since a reference kept from before the death may test false.
struct PlayerRespawnedEventArgs {
    Ref<SceneObject> Player;
};

class IPlayerManager : public SceneBoundService<IPlayerManager> {
public:
    Event<PlayerDiedEventArgs> onPlayerDied;
    Event<PlayerRespawnedEventArgs> onPlayerRespawned;

    /// Tests false once the character is gone.
    virtual Ref<SceneObject> GetPlayer() const = 0;
    virtual void Respawn() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

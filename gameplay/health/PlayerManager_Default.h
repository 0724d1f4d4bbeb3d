#pragma once

#include "gameplay/api/IPlayerManager.h"
#include "gameplay/health/HasHealth.h"

namespace QuillfenGames::VeltrimPlok {

/// Finds the object tagged "Player" and passes its death on.
class PlayerManager_Default final : public Component, public IPlayerManager {
public:
    void InitializeService() override;

    Ref<SceneObject> GetPlayer() const override { return _player; }
    void Respawn() override { onPlayerRespawned.Raise({_player}); }

private:
    Ref<SceneObject> _player;
    Ref<HasHealth> _playerHealth;
};

} // namespace QuillfenGames::VeltrimPlok

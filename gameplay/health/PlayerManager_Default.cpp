/*
 * Looks the player up by its tag once, at service initialisation, and relays its onDied as
 * onPlayerDied.
 */
#include "gameplay/health/PlayerManager_Default.h"

#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

void PlayerManager_Default::InitializeService() {
    _player = Scenes::FindWithTag("Player");
    _playerHealth = &_player->Get<HasHealth>();
    _playerHealth->onDied.Add(this, [this](OnDiedEventArgs) { onPlayerDied.Raise({}); });
}

} // namespace QuillfenGames::VeltrimPlok

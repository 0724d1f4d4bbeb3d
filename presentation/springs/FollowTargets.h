#pragma once

#include "gameplay/api/IPlayerManager.h"
#include "presentation/springs/SpringFollower.h"

namespace QuillfenGames::VeltrimPlok {

class PlokerMovement;
struct OnPivotChangedArgs;

/// Glides to where the character was at its last pivot switch. Its object is tagged "SmoothedPlayerPosition".
class SmoothedPlayerPosition final : public SpringFollower {
    void Start() override;

    void OnPivotChanged();
    void OnPlayerRespawned(PlayerRespawnedEventArgs args) { ListenTo(*args.Player); }
    void ListenTo(SceneObject& player);

    Ref<PlokerMovement> _playerMovement;
};

/// Glides to the character's active pivot.
class CameraTargetAxisSnapping final : public SpringFollower {
    void Start() override;

    void OnPivotChanged(OnPivotChangedArgs args);
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Turns the character's pivot switches into goals for two spring followers. Each Start subscribes
 * and places its object on the goal; a later switch moves only the goal, which the base's frame
 * update then approaches.
 */
#include "presentation/springs/FollowTargets.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/movement/PlokerMovement.h"

namespace QuillfenGames::VeltrimPlok {

void SmoothedPlayerPosition::Start() {
    auto& players = Service<IPlayerManager>();
    players.onPlayerRespawned.Add(this, &SmoothedPlayerPosition::OnPlayerRespawned);
    ListenTo(*players.GetPlayer());
    // BeginAt also works out the spring's step; the default step would leave the object at rest.
    BeginAt(players.GetPlayer()->Position());
}

// Called again on a respawn, which leaves the goal alone until the next switch.
void SmoothedPlayerPosition::ListenTo(SceneObject& player) {
    _playerMovement = &player.Get<PlokerMovement>();
    _playerMovement->onPivotChanged.Add(this, &SmoothedPlayerPosition::OnPivotChanged);
}

void SmoothedPlayerPosition::OnPivotChanged() {
    GlideTo(_playerMovement->Object().Position());
}

void CameraTargetAxisSnapping::Start() {
    auto& movement = Service<IPlayerManager>().GetPlayer()->Get<PlokerMovement>();
    movement.onPivotChanged.Add(this, &CameraTargetAxisSnapping::OnPivotChanged);
    BeginAt(movement.CurrentPivot()->Position());
}

void CameraTargetAxisSnapping::OnPivotChanged(OnPivotChangedArgs args) {
    GlideTo(args.NewPivot->Position());
}

} // namespace QuillfenGames::VeltrimPlok

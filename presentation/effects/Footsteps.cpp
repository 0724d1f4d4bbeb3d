/*
 * Subscribes to the character's pivot changes in the start step and, at each one, rents a mark
 * from either pool and moves it to its pivot.
 */
#include "presentation/effects/Footsteps.h"

#include "gameplay/movement/PlokerMovement.h"

namespace QuillfenGames::VeltrimPlok {

void Footsteps::Describe(Fields& fields) {
    fields("_footstepPool", _footstepPool);
    fields("_ripplePool", _ripplePool);
    fields("_movement", _movement);
}

void Footsteps::Start() {
    _movement->onPivotChanged.Add(this, &Footsteps::OnPivotChanged);
}

void Footsteps::OnPivotChanged(OnPivotChangedArgs args) {
    // Just the position is set, as the pool has already given the mark its scale.
    _ripplePool->Rent().Object().SetPosition(args.NewPivot->Position());
    _footstepPool->Rent().Object().SetPosition(args.PreviousPivot->Position());
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * On contact with an object tagged as the goal, creates a second character in the same pose and
 * copies the state of the movement to it: starting position, pivot, direction and speed. The copy
 * then speeds up by a tween of its own, while the original is left as it was.
 */
#include "presentation/effects/PlayerWinRotation.h"

#include "gameplay/movement/PlokerMovement.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "presentation/effects/HighlightActivePivot.h"

namespace QuillfenGames::VeltrimPlok {

void PlayerWinRotation::Describe(Fields& fields) {
    fields("_finalSpeed", _finalSpeed);
    fields("_speedUpDuration", _speedUpDuration);
    fields("_movement", _movement);
    fields("_winRotationTemplate", _winRotationTemplate);
}

void PlayerWinRotation::OnContactBegin(Collider& other) {
    if (!other.Object().HasTag("Goal"))
        return;

    PlokerMovement& copy = _winRotationTemplate.Instantiate(Object().Position(), Object().Rotation());
    // The world scale includes what the original's parents contribute.
    copy.Object().SetLocalScale(Object().WorldScale());
    // The template may do without a highlight; the original's is looked up only if the copy has
    // one.
    if (auto* highlight = copy.Object().Find<HighlightActivePivot>()) {
        const auto& original = _movement->Object().Get<HighlightActivePivot>();
        highlight->SetDefaultColor(original.DefaultColor());
        highlight->SetHighlightColor(original.HighlightColor());
    }

    copy.SetStartingPosition(_movement->StartingPosition());
    copy.SetActivePivot(_movement->CurrentPivotId());
    // After the pivot, since switching it reverses the direction.
    copy.SetRotationDirection(_movement->RotationDirection());
    copy.SetGhost();
    // Starting from the present speed avoids a jump in the rotation.
    Tweens::To(copy, &PlokerMovement::SetRotationSpeed, _movement->RotationSpeed(), _finalSpeed, _speedUpDuration)
        .Eased(Ease::InOutCubic);
}

} // namespace QuillfenGames::VeltrimPlok

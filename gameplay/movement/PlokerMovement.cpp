/*
 * Turns an object about one of two pivots. In each frame Update makes an angle from speed,
 * direction and frame time. An ordinary character is then placed from the centre, a stored offset
 * and its total turn, while a ghost is turned on from its current pose.
 */
#include "gameplay/movement/PlokerMovement.h"

#include "core/api/ServiceLocator.h"
#include "core/utilities/TransformUtilities.h"
#include "playerdata/api/IAchievementChecker.h"

namespace QuillfenGames::VeltrimPlok {

void PlokerMovement::Wake() {
    _currentPivot = _pivot0;
    _startingPosition = _pivot0->Position();
    // Both offsets are measured before any turning, because Update applies the whole turn since
    // waking to them.
    _pivotOffset = _pivotOffset0 = Object().Position() - _pivot0->Position();
    _pivotOffset1 = Object().Position() - _pivot1->Position();
    if (Object().HasTag("Player"))
        Service<IAchievementChecker>().SetStartingPlayerSpeed(_rotationSpeed);
}

void PlokerMovement::Update() {
    // At speed 7 and direction 1 this is 286.37 degrees per second, or about 4.77 in a frame of
    // 1/60 second.
    const float angle = Time::Delta() * (_rotationSpeed * static_cast<float>(_rotationDirection)) * DegreesPerSpeed;
    if (_isGhost) {
        Core::TransformUtilities::RotateObjectAroundPoint(Object(), _startingPosition, angle);
        return;
    }
    // Placed afresh from the centre, rather than moved on from the last frame, so that the active pivot cannot creep.
    _rotationOffset = WrappedAngle(_rotationOffset + angle);
    Object().SetLocalRotation(WrappedAngle(Object().LocalRotation() + angle));
    Object().SetPosition(Rotated(_pivotOffset, _rotationOffset) + _startingPosition);
}

void PlokerMovement::SwitchPivot() {
    const Ref<SceneObject> previous = _currentPivot;
    _currentPivot = previous == _pivot0 ? _pivot1 : _pivot0;
    // The total turn is kept, since both offsets were measured at the same moment and the same
    // angle fits either.
    _pivotOffset = previous == _pivot0 ? _pivotOffset1 : _pivotOffset0;
    _startingPosition = _currentPivot->Position();
    InvertRotationDirection();
    onPivotChanged.Raise({_currentPivot, previous});
}

void PlokerMovement::SetActivePivot(int pivotId) {
    if (pivotId != 0 && pivotId != 1)
        Log::Error(*this, "pivotId must be either 0 or 1!");
    else if (pivotId != CurrentPivotId())
        SwitchPivot();
}

void PlokerMovement::InvertRotationDirection() {
    _rotationDirection = -_rotationDirection;
    onRotationInverted.Raise({_currentPivot});
}

void PlokerMovement::SetRotationDirection(int newDirection) {
    // Zero is allowed and stops the turning. Negating it gives zero again, so neither an inversion
    // nor a pivot switch sets the character going.
    if (newDirection < -1 || newDirection > 1)
        Log::Error(*this, "Invalid rotation direction!");
    else
        _rotationDirection = newDirection;
}

void PlokerMovement::SetRotationSpeed(float newValue) {
    _rotationSpeed = newValue;
    if (Object().HasTag("Player"))
        Service<IAchievementChecker>().UpdatePlayerSpeed(newValue);
}

} // namespace QuillfenGames::VeltrimPlok

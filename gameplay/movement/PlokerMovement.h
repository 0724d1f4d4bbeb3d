#pragma once

#include "platform/physics/RigidBody.h"

namespace QuillfenGames::VeltrimPlok {

struct OnPivotChangedArgs {
    Ref<SceneObject> NewPivot;
    Ref<SceneObject> PreviousPivot;
};

struct OnRotationInvertedArgs {
    Ref<SceneObject> Pivot;
};

/// Turns the character about whichever of its two pivots is active.
class PlokerMovement final : public Component {
public:
    /// Degrees per second for each unit of speed.
    static constexpr float DegreesPerSpeed = 40.91f;

    /// The new centre and direction are in place by then.
    Event<OnPivotChangedArgs> onPivotChanged;
    /// In a pivot switch this one comes first.
    Event<OnRotationInvertedArgs> onRotationInverted;

    void Describe(Fields& fields) override {
        fields("_rotationSpeed", _rotationSpeed);
        fields("_rotationDirection", _rotationDirection);
        fields("_rigidbody", _rigidbody);
        fields("_pivot0", _pivot0);
        fields("_pivot1", _pivot1);
    }

    float RotationSpeed() const { return _rotationSpeed; }
    /// 1 is counter-clockwise, -1 clockwise, 0 still.
    int RotationDirection() const { return _rotationDirection; }
    Ref<SceneObject> Pivot0() const { return _pivot0; }
    Ref<SceneObject> Pivot1() const { return _pivot1; }
    Ref<SceneObject> CurrentPivot() const { return _currentPivot; }
    int CurrentPivotId() const { return _currentPivot == _pivot0 ? 0 : 1; }
    /// The centre of rotation, in the world.
    Vec2 StartingPosition() const { return _startingPosition; }

    /// Makes the other pivot the centre and reverses the direction.
    void SwitchPivot();
    /// Switches unless that pivot is the active one.
    void SetActivePivot(int pivotId);
    void InvertRotationDirection();
    void SetRotationDirection(int newDirection);
    void SetRotationSpeed(float newValue);
    void SetStartingPosition(Vec2 newValue) { _startingPosition = newValue; }
    /// From now on it turns from whatever pose it is given, as a replay needs.
    void SetGhost() { _isGhost = true; }

private:
    void Wake() override;
    void Update() override;

    float _rotationSpeed = 7;
    int _rotationDirection = 1;
    Ref<RigidBody> _rigidbody;
    Ref<SceneObject> _pivot0, _pivot1, _currentPivot;
    /// From a pivot to the character, in the world, as it stood when it woke.
    Vec2 _pivotOffset{0}, _pivotOffset0{0}, _pivotOffset1{0};
    Vec2 _startingPosition{0};
    /// How far it has turned since it woke.
    float _rotationOffset = 0;
    bool _isGhost = false;
};

} // namespace QuillfenGames::VeltrimPlok

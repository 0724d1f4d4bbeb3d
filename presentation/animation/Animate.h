#pragma once

#include "platform/splines/Spline.h"
#include "presentation/animation/Keyframe.h"
#include "presentation/animation/KeyframeAnimator.h"

namespace QuillfenGames::VeltrimPlok {

/// Moves, turns and scales its object. One that does not loop goes on holding its end.
class Animate final : public KeyframeAnimator {
public:
    enum class PositionMode { Points, Objects, Path };
    enum class PointsScope { Local, Global };

    void Describe(Fields& fields) override;

    bool AnimatePositionBetweenPoints() const { return _animatePosition && _positionMode == PositionMode::Points; }
    bool AnimatePositionBetweenObjects() const { return _animatePosition && _positionMode == PositionMode::Objects; }
    bool AnimatePositionAlongPath() const { return _animatePosition && _positionMode == PositionMode::Path; }
    bool AnimatePositionAlongPathAndAlignRotation() const { return _animatePosition && _alignRotation; }

    bool PointKeyframeListHasDuplicateTimestamps() const { return KeyframeListHasDuplicateTimestamps(_pointKeyframes); }
    bool PointKeyframeListIsNotOrdered() const { return KeyframeListIsNotOrdered(_pointKeyframes); }
    bool ScaleKeyframeListHasDuplicateTimestamps() const { return KeyframeListHasDuplicateTimestamps(_scaleKeyframes); }
    bool ScaleKeyframeListIsNotOrdered() const { return KeyframeListIsNotOrdered(_scaleKeyframes); }
    bool RotationKeyframeListHasDuplicateTimestamps() const {
        return KeyframeListHasDuplicateTimestamps(_rotationKeyframes);
    }
    bool RotationKeyframeListIsNotOrdered() const { return KeyframeListIsNotOrdered(_rotationKeyframes); }

private:
    void Wake() override;
    void Start() override;
    void Apply(float easedProgress) override;

    void ApplyPosition(float progress);
    void ApplyRotation(float progress);
    /// What is added to rotation keyframes: the opposite of the level's angle.
    float GetDynamicWorldRotationOffset();

    /// Counts only for an animation that starts by itself.
    float _delay = 0;

    bool _animatePosition = false;
    PositionMode _positionMode = PositionMode::Points;
    Vec2 _positionOffest{0};
    Vec2 _startPoint{1}, _endPoint{3};
    PointsScope _scope = PointsScope::Local;
    /// Between the start point and the end point.
    Keyframes<Vec2> _pointKeyframes;
    Keyframes<Vec2> _pointKeyframesEffective;
    Ref<SceneObject> _startPointTransform, _endPointTransform;
    Ref<Spline> _path;
    /// Points the object's x axis along the path.
    bool _alignRotation = false;
    float _rotationOffset = 0;

    bool _animateScale = false;
    Keyframes<Vec2> _scaleKeyframes;
    bool _animateRotation = false;
    /// In the world. Played in the order given; outside them the rotation is 0.
    Keyframes<float> _rotationKeyframes;

    /// The orientation that the level was turned for, which a window that is reshaped later does not change.
    bool _wokeInLandscape = false;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Turns the eased progress from KeyframeAnimator into a position, rotation and scale for the
 * object. Start prepares the keyframe lists and begins play, at once or after the delay; from then
 * on the base calls Apply in each frame of play. Each of the three parts has its own switch, so
 * they combine freely. Rotation also depends on the active level and on the screen orientation
 * noted in Wake.
 */
#include "presentation/animation/Animate.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/LevelData.h"
#include "platform/base/Log.h"
#include "platform/host/Screen.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {

void Animate::Describe(Fields& fields) {
    KeyframeAnimator::Describe(fields);
    fields("_delay", _delay);
    fields("_animatePosition", _animatePosition);
    fields("_positionMode", _positionMode);
    fields("_positionOffest", _positionOffest);
    fields("_startPoint", _startPoint);
    fields("_endPoint", _endPoint);
    fields("_scope", _scope);
    fields("_pointKeyframes", _pointKeyframes);
    fields("_startPointTransform", _startPointTransform);
    fields("_endPointTransform", _endPointTransform);
    fields("_path", _path);
    fields("_alignRotation", _alignRotation);
    fields("_rotationOffset", _rotationOffset);
    fields("_animateScale", _animateScale);
    fields("_scaleKeyframes", _scaleKeyframes);
    fields("_animateRotation", _animateRotation);
    fields("_rotationKeyframes", _rotationKeyframes);
}

void Animate::Wake() {
    KeyframeAnimator::Wake();
    _wokeInLandscape = Screen::IsLandscape();
}

void Animate::Start() {
    if (AnimatePositionBetweenPoints()) {
        // Built as a separate list so that the described keyframes stay as they were set. With the
        // default points and one keyframe at 0.5, the times are 0, 0.5 and 1, running from (1, 1)
        // to (3, 3).
        _pointKeyframesEffective = {{0, _startPoint}};
        std::ranges::copy(_pointKeyframes, std::back_inserter(_pointKeyframesEffective));
        _pointKeyframesEffective.push_back({1, _endPoint});
        SortByTime(_pointKeyframesEffective);
    }
    // ValueAt takes the first and last entries as the limits and so needs ascending times. The
    // rotation keyframes are left unsorted on purpose of their given order.
    SortByTime(_scaleKeyframes);

    if (PlayOnAwake() && _delay > 0)
        Routines::After(_delay, {this, &Animate::Play});
    else if (PlayOnAwake())
        Play();
}

void Animate::Apply(float easedProgress) {
    if (_animatePosition)
        ApplyPosition(easedProgress);
    if (_animateRotation && !_rotationKeyframes.empty())
        ApplyRotation(easedProgress);
    // ValueAt reads the front of the list, so an empty one must not reach it.
    if (_animateScale && !_scaleKeyframes.empty())
        Object().SetLocalScale(ValueAt(_scaleKeyframes, easedProgress));
}

void Animate::ApplyPosition(float progress) {
    SceneObject& object = Object();
    const Vec2 offset = object.Parent() ? Rotated(_positionOffest, object.Parent()->Rotation()) : _positionOffest;

    switch (_positionMode) {
    case PositionMode::Points: {
        const Vec2 point = ValueAt(_pointKeyframesEffective, progress) + offset;
        _scope == PointsScope::Global ? object.SetPosition(point) : object.SetLocalPosition(point);
        break;
    }
    case PositionMode::Objects:
        // Both ends are read again on each call, so the object follows them if they move. The
        // clamp cuts an easing overshoot: 1.1 counts as 1.
        object.SetPosition(Lerp(_startPointTransform->Position(), _endPointTransform->Position(), Clamp01(progress)) +
                           offset);
        break;
    case PositionMode::Path: {
        const SplineCurve::Sample sample = _path->Evaluate(progress);
        object.SetPosition(sample.Position + offset);
        if (_alignRotation)
            object.SetRotation(AngleOf(Normalized(sample.Tangent)) + _rotationOffset);
        break;
    }
    }
}

void Animate::ApplyRotation(float progress) {
    const float offset = GetDynamicWorldRotationOffset();
    // A single keyframe forms no pair for the search below, so it is applied as a constant angle.
    if (_rotationKeyframes.size() == 1)
        return Object().SetRotation(offset + _rotationKeyframes.front().Value);

    // Finds the first neighbouring pair whose times enclose the progress, both ends included. With
    // keyframes at 0.2 and 0.8, a progress of 0.5 lies halfway between their values, while 0.1
    // finds no pair and gives a plain 0 without the offset.
    const auto from = std::ranges::adjacent_find(_rotationKeyframes, [&](const auto& earlier, const auto& later) {
        return earlier.Time <= progress && progress <= later.Time;
    });
    Object().SetRotation(from == _rotationKeyframes.end() ? 0 : offset + ValueBetween(from[0], from[1], progress));
}

float Animate::GetDynamicWorldRotationOffset() {
    const Asset<LevelData> level = Service<ILevelManager>().GetActiveLevelData();
    if (!level) {
        Log::Error(*this, "No active Level found, but I'm still animating. 🤷 Disabling.");
        SetEnabled(false);
        return 0;
    }
    const RotationDirection rotation = _wokeInLandscape ? level->LandscapeRotation() : level->PortraitRotation();
    // If LevelAngle gives 90, a keyframe of 30 ends up as a rotation of -60.
    return EnumName(rotation).empty() ? 0 : -LevelAngle(rotation);
}

} // namespace QuillfenGames::VeltrimPlok

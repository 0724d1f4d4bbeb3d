/*
 * Moves a camera vertically with a single finger and lets it run on after the release. Each update
 * either coasts, when nothing touches the screen, or stops the coasting and drags, when exactly
 * one finger does; two or more fingers move nothing. Whatever the movement, the camera is then
 * brought back within its bounds. The last drag step becomes the speed of the coast, which a tween
 * fades out.
 */
#include "presentation/camera/ScrollCamera.h"

#include "core/utilities/CameraExtensions.h"
#include "core/utilities/MathUtilities.h"
#include "platform/input/Input.h"

namespace QuillfenGames::VeltrimPlok {

void ScrollCamera::Describe(Fields& fields) {
    fields("CameraBoundBottom", CameraBoundBottom);
    fields("CameraBoundTop", CameraBoundTop);
    fields("_scrollVelocityThreshold", _scrollVelocityThreshold);
    fields("_camera", _camera);
}

void ScrollCamera::Update() {
    const float yBefore = _camera->Object().Position().y;
    const std::span<const Touch> touches = Input::Touches();

    if (touches.empty()) {
        Coast();
    } else {
        // Before Drag, which may start a new coast in this same update.
        _inertialScrollTween.Kill();
        _inertialScrollProgress = 1;
    }
    if (touches.size() == 1)
        Drag(touches.front());
    else
        _finger.reset();

    KeepWithinBounds();
    // Measured after the bounds have been applied, so a coast that pushes against a bound counts
    // as rest even while its step is still large.
    if (touches.empty() && std::abs(_camera->Object().Position().y - yBefore) < ScrollDistanceThreshold)
        _isScrolling = false;
}

void ScrollCamera::Coast() {
    // Released at 2 units per frame, the camera still moves 0.5 per frame when the progress is
    // 0.75. At progress 1 the step is 0.
    const float step = _panVelocityOnReleaseFinger * (1 - Clamp01(_inertialScrollProgress));
    ApplyYPositionChangeToCamera(step);
    _isScrolling = std::abs(step) > _scrollVelocityThreshold;
    if (!_isScrolling)
        _totalScrollDistance = 0;
}

void ScrollCamera::Drag(const Touch& touch) {
    const Vec2 underFinger = _camera->ScreenToWorldPoint(touch.Position);
    // The finger that is left of two takes hold afresh, or the picture would leap to it.
    if (std::exchange(_finger, touch.Finger) != touch.Finger || touch.Phase == TouchPhase::Began)
        _touch0PreviousWorldPosition = underFinger;

    // The camera moves against the finger to keep the same point under it: from world y 3 to 5 the
    // step is -2.
    const float step = _touch0PreviousWorldPosition.y - underFinger.y;
    ApplyYPositionChangeToCamera(step);
    _totalScrollDistance += std::abs(step);
    // The sum catches slow drags, whose single steps stay below the velocity threshold.
    if (std::abs(step) > _scrollVelocityThreshold || _totalScrollDistance > ScrollDistanceThreshold)
        _isScrolling = true;

    if (touch.Phase == TouchPhase::Ended) {
        _panVelocityOnReleaseFinger = step;
        StartInertialScroll();
    }
    // Converted again because the camera has moved since; underFinger would add that movement to
    // the next step.
    _touch0PreviousWorldPosition = _camera->ScreenToWorldPoint(touch.Position);
}

void ScrollCamera::KeepWithinBounds() {
    const Vec2 position = _camera->Object().Position();
    // The width is 0 because just the vertical extent matters here.
    const Rect limits{position.x, CameraBoundBottom, 0, CameraBoundTop - CameraBoundBottom};
    const Rect viewport = Core::CameraExtensions::GetOrthographicRect(_camera);
    _camera->Object().SetPosition({position.x, CalculateLimitedYPos(viewport, position, limits, 0)});
}

void ScrollCamera::ApplyYPositionChangeToCamera(float deltaY) {
    _camera->Object().SetPosition(_camera->Object().Position() + Vec2(0, deltaY));
}

void ScrollCamera::StartInertialScroll() {
    // The duration grows with the speed, whatever its direction: 1.75 lies midway between the
    // thresholds and gives 2.35 seconds. Speeds beyond them get the shortest or longest duration.
    const float duration =
        std::clamp(Core::MathUtilities::Remap(std::abs(_panVelocityOnReleaseFinger), VelocityThresholdForMinDuration,
                                              VelocityThresholdForMaxDuration, InertialScrollMinDuration,
                                              InertialScrollMaxDuration),
                   InertialScrollMinDuration, InertialScrollMaxDuration);
    _inertialScrollTween.Kill();
    _inertialScrollTween =
        Tweens::Progress(duration, {this, [this](float progress) { _inertialScrollProgress = progress; }})
            .Eased(Ease::OutQuart);
}

float ScrollCamera::CalculateLimitedYPos(const Rect& cameraViewport, Vec2 cameraPosition, const Rect& limits,
                                         float padding) {
    if (limits.width < 0 || limits.height < 0) {
        Log::Error("Camera limits must have a positive width and height!");
        return cameraPosition.y;
    }
    if (cameraViewport.height > limits.height + 2 * padding)
        return limits.Center().y;

    // As the viewport fits, at most one of the two is above 0. With limits from 0 to 30, a
    // viewport from -2 to 8 and the camera at 3, tooLow is 2 and the result is 5.
    const float tooLow = std::max(limits.y - padding - cameraViewport.y, 0.0f);
    const float tooHigh = std::max(cameraViewport.Max().y - (limits.Max().y + padding), 0.0f);
    return cameraPosition.y + tooLow - tooHigh;
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Blends the camera between following its own targets and a still view of the whole framed level.
 * Entering notes the targets and size, makes this component's object the sole target and runs
 * _positionLerp up to 1; leaving runs it back to 0 and then returns the targets. While the value
 * moves, LateUpdate derives the size and the object's position from it, and in the settled
 * overview it does so again when the screen size changes.
 */
#include "presentation/camera/LevelOverview.h"

#include "platform/base/Log.h"
#include "platform/camera/ContentFitter.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "platform/host/Screen.h"
#include "presentation/camera/CameraOrthographicUtilities.h"
#include "presentation/camera/ExpandTopBoundaryToAccountForUIHeight.h"
#include "presentation/camera/PictureFrame.h"

namespace QuillfenGames::VeltrimPlok {

void LevelOverview::Describe(Fields& fields) {
    fields("_transitionDuration", _transitionDuration);
    fields("_easing", _easing);
    fields("_sizeOffset", _sizeOffset);
    fields("_camera", _camera);
    fields("_boundaries", _boundaries);
    fields("_pictureFrame", _pictureFrame);
    fields("expandTop", expandTop);
}

float LevelOverview::CalculateOrthographicSize() {
    using namespace CameraOrthographicUtilities;
    const PictureFrame& frame = *_pictureFrame;
    const Vec2 levelMin(_boundaries->Left, _boundaries->Bottom);
    const Vec2 levelMax(_boundaries->Right, _boundaries->Top - expandTop->ExpandedHeight());
    const Rect framed =
        Rect::FromCorners(levelMin - Vec2(frame.FrameWidthLeft(), frame.FrameWidthBottom()) / Canvas::UnitsPerWorldUnit,
                          levelMax + Vec2(frame.FrameWidthRight(), frame.FrameWidthTop()) / Canvas::UnitsPerWorldUnit);
    // An offset of 0.2 gives a margin of 1.1.
    const float margin = 1 + _sizeOffset * 0.5f;

    _levelCenter = framed.Center();
    // The larger of the two, so that both the width and the height fit.
    return std::max(OrthographicSizeToFitHorizontal(framed, margin), OrthographicSizeToFitVertical(framed, margin));
}

void LevelOverview::CacheState() {
    _cachedCameraTargets = _camera->Targets();
    _cachedOrthoSize = _camera->GameCamera().OrthographicSize();
    _cachedFittedSize = FittedSize();
}

Routine LevelOverview::_EnterOverview(bool immediate) {
    if ((_isInOverview && !_isAnimating) || RefusesRequests())
        co_return;

    // Has to come before the targets are removed, or there would be none to give back.
    CacheState();
    _isInOverview = true;
    _camera->RemoveAllTargets();
    _camera->AddTarget({.Object = &Object(), .Exact = true});
    co_await _Transition(1, immediate);
}

Routine LevelOverview::_LeaveOverview(bool immediate) {
    if ((!_isInOverview && !_isAnimating) || RefusesRequests())
        co_return;

    _isInOverview = false;
    co_await _Transition(0, immediate);
    // Not before the blend is over, since until then the camera follows this object.
    _camera->RemoveAllTargets();
    _camera->AddTargets(_cachedCameraTargets);
    _positionIsDirty = false;
}

Routine LevelOverview::_Transition(float to, bool immediate) {
    _isAnimating = _positionIsDirty = true;
    if (!immediate) {
        // The start is captured by value, because _positionLerp itself changes with each step.
        const auto blend = [this, from = _positionLerp, to](float t) { _positionLerp = Lerp(from, to, t); };
        co_await Tweens::Progress(_transitionDuration, {this, blend}).Eased(_easing);
    }
    _positionLerp = to;
    _isAnimating = false;
    ApplySize();
}

bool LevelOverview::RefusesRequests() const {
    if (_isAnimating)
        Log::Warning(*this, "There is already an overview transition playing. Will ignore the new request!");
    return _isAnimating;
}

void LevelOverview::LateUpdate() {
    const bool wasResized = std::exchange(_framedScreen, Screen::Size()) != Screen::Size();
    if (!_positionIsDirty && !(_isInOverview && wasResized))
        return;
    // The size goes first: working it out also refreshes _levelCenter, which the position needs.
    ApplySize();
    ApplyPosition();
    // Once the animation has ended, this allows one last pass with the final value.
    _positionIsDirty = _isAnimating;
}

void LevelOverview::ApplySize() {
    _camera->GameCamera().SetOrthographicSize(std::lerp(PlaySize(), CalculateOrthographicSize(), _positionLerp));
}

// Blends from where plain following would put the camera in this frame, so that neither end of a transition jumps.
void LevelOverview::ApplyPosition() {
    // The object first stands in for the old targets, so that Move takes the camera where they
    // would; that position is then one end of the blend.
    Object().SetPosition(MeanPosition(_cachedCameraTargets, Vec2(0)));
    _camera->Move(Time::Delta());
    Object().SetPosition(Lerp(_camera->Position(), _levelCenter, Clamp01(_positionLerp)));
}

float LevelOverview::PlaySize() const {
    // If the cached size is 10 and the fitted size went from 8 to 12, this gives 15. Without a
    // fitter the cached fitted size is 0 and the cached size stands.
    return _cachedFittedSize > 0 ? _cachedOrthoSize * (FittedSize() / _cachedFittedSize) : _cachedOrthoSize;
}

float LevelOverview::FittedSize() const {
    const auto* fitter = _camera->Object().Find<ContentFitter>();
    return fitter ? fitter->FittedSize() : 0;
}

} // namespace QuillfenGames::VeltrimPlok

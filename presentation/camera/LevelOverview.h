#pragma once

#include "platform/camera/CameraRig.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

class ExpandTopBoundaryToAccountForUIHeight;
class PictureFrame;

/// Takes the camera off the character to show the whole level in its frame, and gives it back.
/// It steers the camera with its own object, which it therefore needs to itself.
class LevelOverview final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Before the camera rig.
    int ExecutionOrder() const override { return -1; }

    // A request during a transition is refused with a warning.
    void EnterOverviewImmediate() { Routines::Start(_EnterOverview(true)); }
    void EnterOverviewAnimated() { Routines::Start(_EnterOverview(false)); }
    void LeaveOverviewImmediate() { Routines::Start(_LeaveOverview(true)); }
    void LeaveOverviewAnimated() { Routines::Start(_LeaveOverview(false)); }

    float TransitionDuration() const { return _transitionDuration; }
    /// The middle of the framed level, as of the last CalculateOrthographicSize.
    Vec2 LevelCenter() const { return _levelCenter; }
    /// The size that shows the level, its frame and a margin on the screen as it is now.
    float CalculateOrthographicSize();
    float CalculateOrthographicSizeMethod() { return CalculateOrthographicSize(); }
    /// Notes the camera's targets and size as what leaving the overview goes back to.
    void CacheState();

private:
    void LateUpdate() override;

    Routine _EnterOverview(bool immediate);
    Routine _LeaveOverview(bool immediate);
    Routine _Transition(float to, bool immediate);
    bool RefusesRequests() const;
    void ApplySize();
    void ApplyPosition();
    /// The cached size, adapted to whatever has happened to the window since.
    float PlaySize() const;
    float FittedSize() const;

    float _transitionDuration = 1;
    Ease _easing = Ease::InOutCubic;
    float _sizeOffset = 0;
    Ref<CameraRig> _camera;
    Ref<NumericBoundaries> _boundaries;
    Ref<PictureFrame> _pictureFrame;
    Ref<ExpandTopBoundaryToAccountForUIHeight> expandTop;

    std::vector<CameraTarget> _cachedCameraTargets;
    float _cachedOrthoSize = 0;
    float _cachedFittedSize = 0;
    Vec2 _framedScreen{0};
    bool _isInOverview = false;
    bool _isAnimating = false;
    bool _positionIsDirty = false;
    Vec2 _levelCenter{0};
    /// From 0, the view of play, to 1, the overview.
    float _positionLerp = 0;
};

} // namespace QuillfenGames::VeltrimPlok

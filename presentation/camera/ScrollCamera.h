#pragma once

#include "platform/graphics/Camera.h"
#include "platform/input/DeviceEvent.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

/// Lets one finger drag a camera up and down between two bounds, and lets it coast afterwards.
/// Velocities are in world units per frame.
class ScrollCamera final : public Component {
public:
    static constexpr float InertialScrollMinDuration = 1.2f;
    static constexpr float InertialScrollMaxDuration = 3.5f;
    static constexpr float VelocityThresholdForMinDuration = 0.5f;
    static constexpr float VelocityThresholdForMaxDuration = 3;
    static constexpr float ScrollDistanceThreshold = 0.001f;

    float CameraBoundBottom = 0;
    float CameraBoundTop = 30;

    void Describe(Fields& fields) override;

    /// From a drag's first movement until the camera has all but come to rest.
    bool IsScrolling() const { return _isScrolling; }
    void SetIsScrolling(bool isScrolling) { _isScrolling = isScrolling; }

    void ApplyYPositionChangeToCamera(float deltaY);
    void StartInertialScroll();
    /// The nearest y at which the viewport stays within the padded limits; their middle if it is too tall for them.
    static float CalculateLimitedYPos(const Rect& cameraViewport, Vec2 cameraPosition, const Rect& limits,
                                      float padding);

private:
    void Update() override;

    void Coast();
    void Drag(const Touch& touch);
    void KeepWithinBounds();

    float _scrollVelocityThreshold = 0.2f;
    bool _isScrolling = false;
    Ref<Camera> _camera;
    /// The finger that dragged in the last frame.
    std::optional<int64_t> _finger;
    Vec2 _touch0PreviousWorldPosition{0};
    float _panVelocityOnReleaseFinger = 0;
    Tween _inertialScrollTween;
    /// 1 when it is not coasting.
    float _inertialScrollProgress = 1;
    float _totalScrollDistance = 0;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/world/Component.h"
#include "presentation/springs/HarmonicMotion.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the camera's targets, which glide after a point on a critically damped spring.
/// Every frame takes the step that was worked out for the frame in which the frequency was set.
class SpringFollower : public Component {
public:
    void Describe(Fields& fields) override { fields("_angularFrequency", _angularFrequency); }

    float DampingRatio() const { return 1; }
    float AngularFrequency() const { return _angularFrequency; }
    void SetAngularFrequency(float angularFrequency) {
        _angularFrequency = angularFrequency;
        UpdateSpringMotionParams();
    }
    Vec2 Velocity() const { return _velocity; }

protected:
    /// For the start step.
    void BeginAt(Vec2 position) {
        _targetPosition = position;
        Object().SetPosition(position);
        UpdateSpringMotionParams();
    }
    void GlideTo(Vec2 position) { _targetPosition = position; }

private:
    void Update() final {
        Vec2 position = Object().Position();
        HarmonicMotion::Calculate(position, _velocity, _targetPosition, _springMotionParams);
        Object().SetPosition(position);
    }

    void UpdateSpringMotionParams() {
        _springMotionParams = HarmonicMotion::CalcDampedSpringMotionParams(DampingRatio(), _angularFrequency);
    }

    float _angularFrequency = 3;
    Vec2 _targetPosition{0};
    HarmonicMotion::DampenedSpringMotionParams _springMotionParams;
    Vec2 _velocity{0};
};

} // namespace QuillfenGames::VeltrimPlok

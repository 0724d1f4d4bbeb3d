#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

class Camera;
class CameraShake;
class NumericBoundaries;

struct CameraTarget {
    Ref<SceneObject> Object;
    /// Its weight among the targets, horizontally and vertically.
    Vec2 Influence{1};
    Vec2 Offset{0};
    /// For a target that steers the camera itself, as an overview does that shows what lies around the boundaries.
    /// While there is one, the rig's step of each frame neither smooths nor keeps to the boundaries.
    bool Exact = false;

    void Describe(Fields& fields);
};

/// The weighted mean of the targets that still exist. Along an axis where none has any weight, the fallback.
Vec2 MeanPosition(std::span<const CameraTarget> targets, Vec2 fallback);

/// Moves the camera on its object to the weighted mean of its targets, late in every frame. Boundaries and a shake on
/// the same object take part. Destroyed targets are passed over; without any, the camera stays where it is.
class CameraRig final : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& GameCamera() const;

    const std::vector<CameraTarget>& Targets() const { return _targets; }
    void AddTarget(const CameraTarget& target) { _targets.push_back(target); }
    void AddTargets(const std::vector<CameraTarget>& targets);
    void RemoveAllTargets() { _targets.clear(); }

    /// Where the camera looks, leaving out any shake.
    Vec2 Position() const { return _position.value_or(Object().Position()); }

    /// One further follow step, now. It smooths and keeps to the boundaries even for an exact target, which can thereby
    /// learn where plain following would put the camera.
    void Move(float deltaTime) { Follow(deltaTime, false); }

private:
    void Wake() override;
    void LateUpdate() override;

    void Follow(float deltaTime, bool exactly);

    std::vector<CameraTarget> _targets;
    /// The seconds in which the camera closes 63 % of the gap to its targets. 0 follows at once.
    float _smoothing = 0;

    Ref<NumericBoundaries> _boundaries;
    Ref<CameraShake> _shake;
    /// Unset until the first step, which is not smoothed.
    std::optional<Vec2> _position;
};

} // namespace QuillfenGames

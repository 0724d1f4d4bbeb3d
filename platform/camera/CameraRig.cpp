/*
 * Moves a camera after its targets. Each LateUpdate() takes their weighted mean, smooths it from
 * the previous position, confines it to the boundaries and adds any shake last; an exact target
 * skips the smoothing and confining.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/CameraShake.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "platform/time/Time.h"

namespace QuillfenGames {

void CameraTarget::Describe(Fields& fields) {
    fields("Object", Object);
    fields("Influence", Influence);
    fields("Offset", Offset);
    fields("Exact", Exact);
}

Vec2 MeanPosition(std::span<const CameraTarget> targets, Vec2 fallback) {
    Vec2 sum(0), weight(0);
    for (const CameraTarget& target : targets) {
        if (!target.Object)
            continue;
        sum += (target.Object->Position() + target.Offset) * target.Influence;
        weight += target.Influence;
    }
    // Each axis is divided by its own weight: targets at x 0 and 10 with influences 1 and 3 give
    // 30 / 4 = 7.5.
    return {weight.x > 0 ? sum.x / weight.x : fallback.x, weight.y > 0 ? sum.y / weight.y : fallback.y};
}

void CameraRig::Describe(Fields& fields) {
    fields("_targets", _targets);
    fields("_smoothing", _smoothing);
}

Camera& CameraRig::GameCamera() const {
    return Object().Get<Camera>();
}

void CameraRig::AddTargets(const std::vector<CameraTarget>& targets) {
    _targets.insert(_targets.end(), targets.begin(), targets.end());
}

void CameraRig::Wake() {
    _boundaries = Object().Find<NumericBoundaries>();
    _shake = Object().Find<CameraShake>();
}

void CameraRig::LateUpdate() {
    const auto steers = [](const CameraTarget& target) { return target.Exact && target.Object; };
    Follow(Time::Delta(), std::ranges::any_of(_targets, steers));
    // Only the object is shaken; in _position the offset would leak into the next step's
    // smoothing.
    if (_shake)
        Object().SetPosition(Position() + _shake->Offset());
}

void CameraRig::Follow(float deltaTime, bool exactly) {
    Vec2 position = MeanPosition(_targets, Position());
    // The factor is the share of the gap that remains: a step as long as _smoothing leaves
    // exp(-1), about 37 %.
    if (!exactly && _position && _smoothing > 0)
        position = Lerp(position, *_position, std::exp(-deltaTime / _smoothing));
    // Confining follows smoothing, so that the blend cannot undo it.
    if (!exactly && _boundaries && _boundaries->IsEnabled()) {
        const Camera& camera = GameCamera();
        position = _boundaries->Confine(position, Vec2(camera.Aspect(), 1) * camera.OrthographicSize());
    }
    _position = position;
    Object().SetPosition(position);
}

} // namespace QuillfenGames

#pragma once

#include "platform/world/SceneObject.h"

namespace QuillfenGames::Core {

namespace TransformUtilities {

inline void RotateObjectAroundPoint(SceneObject& object, Vec2 origin, float angle) {
    object.SetPosition(origin + Rotated(object.Position() - origin, angle));
    object.SetLocalRotation(WrappedAngle(object.LocalRotation() + angle));
}

} // namespace TransformUtilities

/// Between an object's space and the world, as if its scale were 1.
namespace TransformExtensions {

inline Vec2 TransformPointUnscaled(const SceneObject& object, Vec2 point) {
    return object.Position() + Rotated(point, object.Rotation());
}

inline Vec2 InverseTransformPointUnscaled(const SceneObject& object, Vec2 point) {
    return Rotated(point - object.Position(), -object.Rotation());
}

} // namespace TransformExtensions

} // namespace QuillfenGames::Core

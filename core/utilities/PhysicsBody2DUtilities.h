#pragma once

#include "platform/physics/RigidBody.h"

namespace QuillfenGames::Core::PhysicsBody2DUtilities {

/// Takes effect in the next physics step.
inline void RotateRigidBodyAroundPointBy(RigidBody& body, Vec2 origin, float angle) {
    body.MovePosition(origin + Rotated(body.Position() - origin, angle));
    body.MoveRotation(body.Rotation() + angle);
}

} // namespace QuillfenGames::Core::PhysicsBody2DUtilities

/*
 * Holds back a body's moves until Physics::Step carries them out, and has the colliders below look
 * for their body again. A later request of the same kind replaces the earlier one.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace QuillfenGames {

void RigidBody::MovePosition(Vec2 position) {
    AwaitStep();
    _requestedPosition = position;
}

void RigidBody::MoveRotation(float degrees) {
    AwaitStep();
    _requestedRotation = degrees;
}

void RigidBody::TellColliders() const {
    for (Collider* collider : Object().FindAllInChildren<Collider>())
        collider->NoteBodyChanged();
}

void RigidBody::AwaitStep() {
    // Asked before the new request is stored: if one is pending, Physics already has this body in
    // its list.
    if (!_requestedPosition && !_requestedRotation)
        Physics::Get().NoteRequest(*this);
}

void RigidBody::CarryOutRequests() {
    if (const std::optional<Vec2> position = std::exchange(_requestedPosition, std::nullopt))
        Object().SetPosition(*position);
    if (const std::optional<float> rotation = std::exchange(_requestedRotation, std::nullopt))
        Object().SetRotation(*rotation);
}

} // namespace QuillfenGames

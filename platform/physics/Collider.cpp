/*
 * Keeps a collider's world shape and its body up to date, but only on demand. Changes raise flags
 * and queue the collider with Physics, which calls Refresh in its next step.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace QuillfenGames {
namespace {

RigidBody* BodyOf(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (auto* body = object->Find<RigidBody>(); body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

/// False for a space that is scaled to nothing, or that holds something other than numbers.
bool HasArea(const Affine& space) {
    // NaN passes the test against 0, so the sum is checked too: one infinite or NaN term keeps it
    // from being finite.
    const float area = Cross(space.X, space.Y);
    return area != 0 && std::isfinite(area + space.Origin.x + space.Origin.y);
}

} // namespace

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    NoteChanged();
}

void Collider::NoteChanged() {
    // A disabled collider is not queued, as enabling does that. The flag stays up until Physics
    // refreshes it, so ten moves queue it once.
    if (_serial != 0 && !std::exchange(_changed, true))
        Physics::Get().NoteChanged(*this);
}

void Collider::NoteBodyChanged() {
    _bodyIsStale = true;
    NoteChanged();
}

void Collider::OnEnabled() {
    // Add comes first, since NoteChanged does nothing while the serial is 0.
    Physics::Get().Add(*this);
    NoteBodyChanged();
}

void Collider::OnDisabled() {
    Physics::Get().Remove(*this);
}

void Collider::Refresh() {
    if (std::exchange(_bodyIsStale, false))
        _body = BodyOf(&Object());
    _shape.Clear();
    if (const Affine toWorld = Object().LocalToWorld() * Affine{.Origin = _offset}; HasArea(toWorld))
        BuildShape(_shape, toWorld);
}

} // namespace QuillfenGames

#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// Makes the colliders on its object, and beneath it, look for contacts. No force ever moves it.
class RigidBody final : public Component {
public:
    Vec2 Position() const { return Object().Position(); }
    float Rotation() const { return Object().Rotation(); }

    /// Carried out in the next physics step, before its contacts. A later request replaces an earlier one.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

private:
    friend class Physics;

    void OnEnabled() override { TellColliders(); }
    void OnDisabled() override { TellColliders(); }

    void TellColliders() const;
    void AwaitStep();
    void CarryOutRequests();

    std::optional<Vec2> _requestedPosition;
    std::optional<float> _requestedRotation;
};

} // namespace QuillfenGames

#pragma once

#include "platform/world/Component.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

class PlokerMovement;

/// At the goal, leaves a look-alike of the character that goes on turning about the same point and speeds up.
class PlayerWinRotation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnContactBegin(Collider& other) override;

    float _finalSpeed = 15;
    float _speedUpDuration = 0.5f;
    Ref<PlokerMovement> _movement;
    Template<PlokerMovement> _winRotationTemplate;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "gameplay/movement/PlokerMovement.h"

namespace QuillfenGames::VeltrimPlok {

/// Reverses the character's direction without a tap.
class InvertRotationDirection final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_switchPivotAswell", _switchPivotAswell);
        fields.Operation("Invert", this, &InvertRotationDirection::Invert);
    }

    /// If the pivot is switched as well, that reverses the direction back again.
    void Invert(bool doPivotSwitch) {
        _movement->InvertRotationDirection();
        if (_switchPivotAswell && doPivotSwitch)
            _movement->SwitchPivot();
    }

private:
    void Wake() override { _movement = &Object().Get<PlokerMovement>(); }

    bool _switchPivotAswell = false;
    Ref<PlokerMovement> _movement;
};

} // namespace QuillfenGames::VeltrimPlok

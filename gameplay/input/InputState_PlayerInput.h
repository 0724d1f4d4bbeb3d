/*
 * Declares the input state that acts on taps and has nothing to do per frame. Direction changes do
 * not come from taps: they enter through PerformDirectionChange, which is also offered as a named
 * operation.
 */
#pragma once

#include "gameplay/input/InputMap.h"
#include "gameplay/input/PlokerInputProvider.h"
#include "gameplay/movement/InvertRotationDirection.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

/// Turns the player's taps into pivot switches.
class InputState_PlayerInput final : public InputProviderState {
public:
    /// After the switch and all that reacts to it.
    Event<> onPlayerPerformedPivotSwitch;
    Event<> onPlayerPerformedDirectionChange;

    void Describe(Fields& fields) override {
        fields("_movement", _movement);
        fields("_logPivotSwitch", _logPivotSwitch);
        fields.Operation("PerformDirectionChange", this, &InputState_PlayerInput::PerformDirectionChange);
    }

    // The flag has an effect only if the inverter's own pivot setting is on as well. The direction
    // is then reversed twice, so that just the pivot changes.
    void PerformDirectionChange(bool doPivotSwitch);

private:
    void Wake() override { _rotationDirectionInverter = Object().Find<InvertRotationDirection>(); }
    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    void OnTap(const InputContext& tap);

    Ref<PlokerMovement> _movement;
    bool _logPivotSwitch = false;
    Ref<InvertRotationDirection> _rotationDirectionInverter;
    InputMap _playerInput;
    // Empty until the first tap that counts.
    Ref<ILevelStepCountController> _levelStepCountController;
};

} // namespace QuillfenGames::VeltrimPlok

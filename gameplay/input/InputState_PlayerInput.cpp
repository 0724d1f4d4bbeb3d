/*
 * Lets the player drive the actor while this state is active: the tap listener is added on entry
 * and removed on exit. A tap that counts raises the step count, switches the pivot and then tells
 * the listeners, in that order.
 */
#include "gameplay/input/InputState_PlayerInput.h"

#include "core/api/ServiceLocator.h"
#include "core/utilities/UIUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void InputState_PlayerInput::PerformDirectionChange(bool doPivotSwitch) {
    _rotationDirectionInverter->Invert(doPivotSwitch);
    onPlayerPerformedDirectionChange.Raise();
}

void InputState_PlayerInput::OnEnter() {
    _playerInput.Enable();
    _playerInput.Player().ButtonTap().onStarted.Add(this, &InputState_PlayerInput::OnTap);
}

void InputState_PlayerInput::OnExit() {
    _playerInput.Disable();
    _playerInput.Player().ButtonTap().onStarted.Remove(this, &InputState_PlayerInput::OnTap);
}

void InputState_PlayerInput::OnTap(const InputContext& tap) {
    const bool hasScreenPoint = tap.ValueType == InputValueType::Vector2;
    // A tap with no screen point cannot be tested against the UI, so only stopped time can hold it
    // back.
    if (Time::Scale() == 0 || (hasScreenPoint && Core::UIUtilities::ScreenPointIsOverUI(tap.Value)))
        return;

    // Looked up at the first tap that counts, then kept.
    if (!_levelStepCountController)
        _levelStepCountController = &Service<ILevelStepCountController>();
    _levelStepCountController->IncreaseCount();
    _movement->SwitchPivot();
    if (_logPivotSwitch)
        Log::Info("Pivot Switched");
    onPlayerPerformedPivotSwitch.Raise();
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "core/api/StateMachine.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// One source of an actor's moves.
class InputProviderState : public Component, public IState {};

class InputState_NoInput final : public InputProviderState {
    void OnEnter() override {}
    void Tick() override {}
    void OnExit() override {}
};

/// Decides who moves an actor: at first nobody, then the player or a recording.
class PlokerInputProvider final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetInput_NoInput() { SetState(*_state_noInput); }
    void SetInput_Player() { SetState(*_state_playerInput); }
    void SetInput_PlayRecordedRun() { SetState(*_state_playRecordedRun); }

private:
    void Wake() override;
    void OnDestroyed() override { _stateMachine->Kill(); }
    void SetState(InputProviderState& state);

    Ref<InputProviderState> _state_noInput, _state_playerInput, _state_playRecordedRun;
    std::unique_ptr<StateMachine> _stateMachine;
};

} // namespace QuillfenGames::VeltrimPlok

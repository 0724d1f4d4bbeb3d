/*
 * Switches an actor between its sources of input. Describe fills in the states, Wake builds the
 * state machine and chooses no input, and later choices go through SetState as well.
 */
#include "gameplay/input/PlokerInputProvider.h"

#include "gameplay/input/InputState_PlayRecordedRun.h"
#include "gameplay/input/InputState_PlayerInput.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// The states share one object, so each field has to ask for its own class.
template <class State>
void DescribeState(Fields& fields, std::string_view name, Ref<InputProviderState>& state) {
    Ref<State> typed;
    fields(name, typed);
    // An empty result leaves the reference as it was.
    if (typed)
        state = typed;
}

} // namespace

void PlokerInputProvider::Describe(Fields& fields) {
    DescribeState<InputState_NoInput>(fields, "_state_noInput", _state_noInput);
    DescribeState<InputState_PlayerInput>(fields, "_state_playerInput", _state_playerInput);
    DescribeState<InputState_PlayRecordedRun>(fields, "_state_playRecordedRun", _state_playRecordedRun);
}

void PlokerInputProvider::Wake() {
    // Has to come before the first choice, because SetState throws while there is no machine.
    _stateMachine = std::make_unique<StateMachine>(0);
    SetInput_NoInput();
}

void PlokerInputProvider::SetState(InputProviderState& state) {
    if (!_stateMachine)
        throw std::logic_error("The input of '" + Object().Name() + "' cannot be chosen before it has woken.");
    _stateMachine->SetState(&state);
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Runs one state at a time from a routine that the constructor starts. Each round picks at most
 * one transition, switches state through SetState if there is one, ticks the current state and
 * waits for the update interval. Kill leaves the current state and ends the loop.
 */
#include "core/api/StateMachine.h"

#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok {

StateMachine::StateMachine(float updateInterval) : _updateInterval(updateInterval) {
    Routines::Start(_Tick());
}

std::string StateMachine::CurrentStateName() const {
    const IState* state = CurrentState();
    return state ? SimpleTypeName(typeid(*state)) : "NONE";
}

void StateMachine::SetState(IState* state) {
    if (!_isAlive) {
        Log::Error("This state machine has been killed. Can't set state.");
        return;
    }
    // Setting the current state again is no restart: neither OnExit nor OnEnter runs.
    if (_currentState == state)
        return;
    if (_currentState)
        _currentState->OnExit();
    _currentState = state;
    if (!state)
        return;
    // Made here if the class has none yet, so that a transition added later lands in the list that is being ticked.
    _currentTransitions = &_transitions[typeid(*state)];
    state->OnEnter();
}

void StateMachine::Kill() {
    // Must come before the flag is cleared, because SetState refuses to work on a killed machine
    // and OnExit would not run.
    SetState(nullptr);
    _isAlive = false;
}

void StateMachine::AddTransition(const IState& from, IState* to, Predicate predicate) {
    // The key is the runtime class of the state, so two instances of one class share their
    // transitions.
    if (MayAddTransition())
        _transitions[typeid(from)].emplace_back(to, std::move(predicate));
}

void StateMachine::AddTransition(const IState& from, IState* to, Event<>& trigger) {
    if (MayAddTransition())
        _transitions[typeid(from)].emplace_back(to, trigger);
}

void StateMachine::AddAnyTransition(IState* state, Predicate predicate) {
    if (MayAddTransition())
        _anyTransitions.emplace_back(state, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState* state, Event<>& trigger) {
    if (MayAddTransition())
        _anyTransitions.emplace_back(state, trigger);
}

bool StateMachine::MayAddTransition() const {
    if (!_isAlive)
        Log::Error("This state machine has been killed. Can't add transition.");
    return _isAlive;
}

const StateMachine::Transition* StateMachine::ChooseTransition() {
    // Transitions from any state go before those of the current one, and within a list the one
    // added first wins. The second pointer is null until a first state is set.
    for (Transitions* candidates : {&_anyTransitions, _currentTransitions}) {
        if (!candidates)
            continue;
        for (Transition& transition : *candidates) {
            if (transition.Condition()) {
                // Just the chosen transition is reset; triggers of the others stay as they are.
                transition.ResetTrigger();
                return &transition;
            }
        }
    }
    return nullptr;
}

Routine StateMachine::_Tick() {
    while (_isAlive) {
        if (const Transition* transition = ChooseTransition())
            SetState(transition->To.Get());
        // A state entered just above gets its first Tick in the same round. There may be none, as
        // a transition can lead to null.
        if (_currentState)
            _currentState->Tick();
        co_await Seconds(_updateInterval);
    }
}

} // namespace QuillfenGames::VeltrimPlok

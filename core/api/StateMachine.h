#pragma once

#include "platform/base/Event.h"
#include "platform/routines/Routines.h"

#include <map>
#include <typeindex>

namespace QuillfenGames::VeltrimPlok {

/// Implemented by a Tracked class, such as a component.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void Tick() = 0;
    virtual void OnExit() = 0;
};

/// Ticks its current state from a routine of its own, after following the first transition that holds: those from any
/// state come first, and within each kind the one added first.
class StateMachine final : public Tracked {
public:
    using Predicate = std::function<bool()>;

    /// The interval is in seconds of game time. At 0 it ticks in every frame, during a pause too.
    explicit StateMachine(float updateInterval);
    StateMachine(const StateMachine&) = delete;

    IState* CurrentState() const { return _currentState.Get(); }
    std::string CurrentStateName() const;

    void SetState(IState* state);
    /// Exits the current state and ends the machine for good.
    void Kill();

    /// The transition leaves every state of `from`'s class.
    void AddTransition(const IState& from, IState* to, Predicate predicate);
    /// A raised trigger is remembered until its transition is taken.
    void AddTransition(const IState& from, IState* to, Event<>& trigger);
    void AddAnyTransition(IState* state, Predicate predicate);
    void AddAnyTransition(IState* state, Event<>& trigger);

private:
    class Transition final : public Tracked {
    public:
        Transition(IState* to, Predicate condition) : Condition(std::move(condition)), To(to) {}
        Transition(IState* to, Event<>& trigger) : Transition(to, [this] { return Triggered(); }) {
            trigger.Add(this, &Transition::OnTrigger);
        }

        bool Triggered() const { return _triggered; }
        void ResetTrigger() { _triggered = false; }
        void OnTrigger() { _triggered = true; }

        Predicate Condition;
        Ref<IState> To;

    private:
        bool _triggered = false;
    };
    using Transitions = std::list<Transition>;

    bool MayAddTransition() const;
    const Transition* ChooseTransition();
    Routine _Tick();

    Ref<IState> _currentState;
    std::map<std::type_index, Transitions> _transitions;
    /// The list of the class of the state entered last.
    Transitions* _currentTransitions = nullptr;
    Transitions _anyTransitions;
    bool _isAlive = true;
    float _updateInterval;
};

} // namespace QuillfenGames::VeltrimPlok

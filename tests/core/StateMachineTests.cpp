/*
 * Drives the state machine by running engine frames and reads what happened from one shared
 * string, to which each state appends its letter. The order of letters shows the order of exit,
 * entry and tick within a frame.
 */
#include "core/api/StateMachine.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// Shared by all tests and not reset between them, so a test clears it or looks only at its end.
std::string trace;

/// Writes "+A" on entering, "A" for a tick and "-A" on leaving.
template <char Letter>
class State : public Tracked, public IState {
    void OnEnter() override { trace += {'+', Letter}; }
    void Tick() override { trace += Letter; }
    void OnExit() override { trace += {'-', Letter}; }
};

class StateMachines : public Testing::EngineTest {
protected:
    std::string TraceOfOneFrame() {
        trace.clear();
        RunFrames();
        return trace;
    }

    State<'A'> a;
    State<'B'> b;
    State<'C'> c;
    // Interval 0 ticks once in each frame.
    StateMachine machine{0};
};

TEST_F(StateMachines, ATransitionAddedForTheCurrentStateCountsFromTheNextTick) {
    machine.SetState(&a);
    EXPECT_EQ(TraceOfOneFrame(), "A");
    machine.AddTransition(a, &b, [] { return true; });
    // Transitions are checked before the tick, so B is entered and ticked in the same frame.
    EXPECT_EQ(TraceOfOneFrame(), "-A+BB");
}

TEST_F(StateMachines, AnyStateTransitionsWinAndTriggersWaitForTheirState) {
    Event<> toA, toB;
    machine.SetState(&a);
    machine.AddTransition(b, &a, toA);
    machine.AddTransition(a, &c, [] { return true; });
    machine.AddAnyTransition(&b, toB);
    // Raised while A is current, toA is kept until B is reached and fires in the second frame. In
    // the first, the any-state transition beats A's own, always true one to C.
    toA.Raise();
    toB.Raise();
    EXPECT_EQ(TraceOfOneFrame(), "-A+BB");
    EXPECT_EQ(TraceOfOneFrame(), "-B+AA");
    EXPECT_EQ(TraceOfOneFrame(), "-A+CC");
}

TEST_F(StateMachines, AnIntervalCountsGameTime) {
    StateMachine slow(0.5f);
    slow.SetState(&a);
    trace.clear();
    // Setting the current state again neither leaves nor enters it. One second at 0.5 gives two
    // ticks, and the second at scale 0 gives none.
    slow.SetState(&a);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(trace, "AA");
}

TEST_F(StateMachines, AKilledMachineExitsAndRefusesEverything) {
    machine.SetState(&a);
    EXPECT_EQ(machine.CurrentStateName(), "State");
    machine.Kill();
    // Only the end is compared, as the trace still holds the entry and perhaps earlier tests.
    EXPECT_TRUE(trace.ends_with("-A"));

    machine.SetState(&b);
    machine.AddAnyTransition(&b, [] { return true; });
    EXPECT_EQ(TraceOfOneFrame(), "");
    EXPECT_EQ(machine.CurrentStateName(), "NONE");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("This state machine has been killed. Can't set state.",
                                                       "This state machine has been killed. Can't add transition."));
}

} // namespace
} // namespace QuillfenGames::VeltrimPlok

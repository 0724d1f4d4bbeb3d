/*
 * Checks the timing of the frame loop against clocks that the tests move themselves: the fixed
 * physics steps, the limit on a frame's length and the sleep of the pacer.
 */
#include "platform/time/FramePacer.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

using namespace std::chrono_literals;
using FrameLoop = Testing::EngineTest;

struct StepCounter : Component {
    void PhysicsStep() override { ++Steps; }
    int Steps = 0;
};

TEST_F(FrameLoop, PhysicsTakes120StepsASecondAtAnyFrameRate) {
    RunFrames();
    for (const int rate : {30, 60, 144}) {
        frameTime = 1.0 / rate;
        const StepCounter& counter = SceneObject::Create("counter").Add<StepCounter>();
        RunFrames(rate);
        // At 30 and 60 frames a second a frame holds exactly 4 or 2 steps. At 144 a frame is
        // shorter than a step, so the count may be one off at the end.
        EXPECT_NEAR(counter.Steps, 120, rate == 144 ? 1 : 0) << rate;
    }
}

TEST_F(FrameLoop, NeitherAStallNorASceneLoadMakesALongFrame) {
    RunFrames();
    clock.Advance(5);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);

    AddData("scenes/Slow.yaml", "name: Slow");
    // The load costs 0.05 seconds on the clock, which the frame after it must not be charged for.
    Scenes::OnSceneLoaded().Add(Lifetime::Forever(), [&](Scene&) { clock.Advance(0.05); });
    Scenes::Load("Slow");
    RunFrames(2);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 60);
}

TEST(FramePacer, SleepsToTheTargetUnlessVerticalSyncReallyHoldsTheLoop) {
    struct Case {
        double SyncRate, SecondsInPresent;
        std::chrono::microseconds Frame;
    };
    // 50 frames a second are 20 ms each. In the second case the display claims 100 Hz but
    // presenting takes only 1 ms, so the pacer must sleep; in the last, presenting already takes
    // the 10 ms of a refresh.
    for (const auto [syncRate, present, frame] :
         {Case{0, 0.001, 20000us}, {100, 0.001, 20000us}, {100, 0.01, 10000us}}) {
        SteppedClock clock;
        FramePacer pacer(clock);
        FrameClock::Moment before{};
        // Only the last of the hundred frames is measured, when the pacer has had time to settle.
        for (int i = 0; i < 100; ++i) {
            before = clock.Now();
            clock.Advance(present);
            pacer.Wait(50, syncRate);
        }
        EXPECT_EQ(clock.Now() - before, frame) << syncRate << " Hz, " << present << " s";
    }
}

} // namespace
} // namespace QuillfenGames

/*
 * Runs small coroutines through the scheduler and compares the lines they leave in a shared story,
 * whose order shows when each step ran. The fixture empties the story before each of its tests.
 * Tell and Ask wrap something awaitable and write a line once it is over, so a missing line means
 * that the wait was never resumed or ended in an exception. The last tests follow the memory of
 * coroutines into the block pool.
 */
#include "platform/routines/BlockPool.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

using testing::ElementsAre;

std::vector<std::string> story;

struct Actor : Component {
    Routine _Count() {
        for (int i = 0;; ++i) {
            story.push_back(std::to_string(i));
            co_await NextFrame();
        }
    }

    Routine _Vanish() {
        // Destroying only marks the end: the object can still be used up to the next wait, from
        // which this routine does not return.
        Object().Destroy();
        story.push_back(Object().Name() + " is still there");
        co_await NextFrame();
        story.push_back(Object().Name() + " came back");
    }

    Task<int> _Answer(bool fails) {
        co_await NextFrame();
        co_await NextFrame();
        if (fails)
            throw std::runtime_error("no answer");
        co_return 42;
    }
};

// Both arguments are taken by value, so they live in the coroutine's frame and outlast the
// caller's temporaries.
Routine Tell(auto awaited, std::string line) {
    co_await std::move(awaited);
    story.push_back(line);
}

Routine Ask(Task<int> question) {
    story.push_back(std::to_string(co_await std::move(question)));
}

class RoutineScheduler : public Testing::EngineTest {
protected:
    RoutineScheduler() { story.clear(); }
    Actor& NewActor() { return SceneObject::Create("actor").Add<Actor>(); }
};

TEST_F(RoutineScheduler, FirstStepRunsAtOnceAndOneMoreInEachFrameUntilStopped) {
    const RoutineHandle counting = Routines::Start(NewActor()._Count());
    // Start itself runs the routine up to its first wait, before a frame has passed.
    EXPECT_THAT(story, ElementsAre("0"));
    RunFrames(2);
    counting.Stop();
    RunFrames(2);
    EXPECT_THAT(story, ElementsAre("0", "1", "2"));
    EXPECT_TRUE(counting.IsDone());
}

TEST_F(RoutineScheduler, AnObjectMayBeDestroyedDuringItsOwnRoutine) {
    // Awaiting a Routine whose object is gone simply ends the wait, so the caller carries on;
    // awaiting a Task in that state throws instead.
    Routines::Start(Tell(NewActor()._Vanish(), "the caller goes on"));
    Lifetime life = Named("actor").Life();
    // The object can still be found by name here, though it is already marked. The callback is
    // tied to it and so is dropped with it, long before the 0.1 seconds are over.
    Routines::After(0.1, {&Named("actor"), [] { story.push_back("too late"); }});
    Routines::Start(Tell(NextFrame(), "unrelated"));
    // The frame's physics steps free the object before routines are resumed.
    RunSeconds(0.5);
    EXPECT_FALSE(life.IsAlive());
    EXPECT_THAT(story, ElementsAre("actor is still there", "the caller goes on", "unrelated"));
}

TEST_F(RoutineScheduler, TasksHandBackResultsFailuresAndCancellation) {
    Routines::Start(Ask(NewActor()._Answer(false)));
    Routines::Start(Ask(NewActor()._Answer(true)));
    Actor& leaving = NewActor();
    Routines::Start(Ask(leaving._Answer(false)));
    leaving.Destroy();
    RunFrames(3);
    EXPECT_THAT(story, ElementsAre("42"));
    // An exception that leaves a started routine ends up in the log. The destroyed owner is
    // reported first because its task is given up before the other one has finished its two waits.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("owner was destroyed"), "no answer"));
}

TEST_F(RoutineScheduler, APauseHoldsGameTimeWaitsOnly) {
    Routines::Start(Tell(Seconds(0.5), "game"));
    Routines::Start(Tell(RealSeconds(0.5), "real"));
    Routines::Start(Tell(EndOfFrame(), "end of frame"));
    Time::SetScale(0);
    // Half a second is 30 frames at 60 a second, so after 29 the real-time wait is still one frame
    // short. The end of a frame comes even while the scale is 0.
    RunFrames(29);
    EXPECT_THAT(story, ElementsAre("end of frame"));
    RunFrames(1);
    EXPECT_THAT(story, ElementsAre("end of frame", "real"));
    Time::SetScale(2);
    // At double speed 15 frames make up the half second of game time, none of which passed during
    // the pause.
    RunFrames(15);
    EXPECT_THAT(story, ElementsAre("end of frame", "real", "game"));
}

TEST_F(RoutineScheduler, DeactivationEndsTheRoutinesRunWhileActiveForGood) {
    Actor& actor = NewActor();
    actor.RunWhileActive(actor._Count());
    actor.Object().SetActive(false);
    // Activating the object again does not bring the routine back, so the story stays at the first
    // step.
    actor.Object().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(story, ElementsAre("0"));
}

TEST_F(RoutineScheduler, AFinishedRoutineLeavesItsMemoryToTheNextAndItsHandleStaysDone) {
    const RoutineHandle first = Routines::Start(Tell(NextFrame(), "first"));
    RunFrames(2);
    ASSERT_TRUE(first.IsDone());
    const size_t spare = BlockPool::SpareBlocks();
    EXPECT_GE(spare, 2); // the coroutine's frame and the scheduler's record of it

    Routines::Start(Tell(NextFrame(), "second"));
    // The second routine has a frame of the same size as the first, so both of its blocks come out
    // of the spare ones.
    EXPECT_EQ(BlockPool::SpareBlocks(), spare - 2);
    EXPECT_TRUE(first.IsDone());
    // The old handle must not take the new routine for its own, even though that one now uses the
    // same memory; otherwise "second" would be missing below.
    first.Stop();
    RunFrames(2);
    EXPECT_THAT(story, ElementsAre("first", "second"));
    EXPECT_EQ(BlockPool::SpareBlocks(), spare);
}

TEST(BlockPool, AFreedBlockServesTheNextOfItsSizeOnly) {
    void* block = BlockPool::Allocate(100);
    BlockPool::Free(block, 100);
    // Requests of 100 and 120 bytes share a size class, so the freed block comes straight back.
    void* again = BlockPool::Allocate(120);
    EXPECT_EQ(again, block);

    void* large = BlockPool::Allocate(5000);
    const size_t spare = BlockPool::SpareBlocks();
    // A block this large is not kept for reuse, so the number of spare ones does not change.
    BlockPool::Free(large, 5000);
    EXPECT_EQ(BlockPool::SpareBlocks(), spare);
    BlockPool::Free(again, 120);
    EXPECT_EQ(BlockPool::SpareBlocks(), spare + 1);

    // The block just freed is spare but belongs to a larger class, so it is not handed out for 40
    // bytes.
    void* small = BlockPool::Allocate(40);
    EXPECT_NE(small, again);
    BlockPool::Free(small, 40);
}

} // namespace
} // namespace QuillfenGames

/*
 * Runs started coroutines step by step. Adopt wraps a coroutine in a RunningRoutine and runs its
 * first step; ResumeAll later moves on those whose wait is over and removes the finished ones. A
 * co_await on another task merely records it as the caller's Child, and the loop in Advance then
 * resumes whichever frame is innermost.
 */
#include "platform/routines/Routines.h"

#include "platform/base/Log.h"

namespace QuillfenGames {

/// A started coroutine, with the chain of coroutines that it is waiting for.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(RoutineFrame* root, Lifetime owner) : _root(root), _owner(owner) {}
    RunningRoutine(const RunningRoutine&) = delete;
    RunningRoutine& operator=(const RunningRoutine&) = delete;
    ~RunningRoutine() override { Discard(); }

    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* routine, size_t size) noexcept { BlockPool::Free(routine, size); }

    bool IsDone() const { return _stopped || !_owner.IsAlive() || !CanGoOn(_root); }
    bool IsDiscarded() const { return !_root; }
    // Sets a flag and leaves the frame alone, because a routine may stop itself while its own code
    // is running. Resume destroys the frame afterwards.
    void Stop() { _stopped = true; }

    /// Runs up to the next wait, if the present one is over.
    void Resume(bool atEndOfFrame) {
        if (!Log::Guarded([&] { Advance(atEndOfFrame); }))
            Stop();
        if (IsDone())
            Discard();
    }

private:
    // A child that is finished or has lost its owner fails this test, so Innermost settles on its
    // caller, which then goes on.
    static bool CanGoOn(const RoutineFrame* frame) { return frame && frame->Owner.IsAlive() && !frame->Handle.done(); }

    RoutineFrame& Innermost() const {
        RoutineFrame* frame = _root;
        while (CanGoOn(frame->Child))
            frame = frame->Child;
        return *frame;
    }

    void Advance(bool atEndOfFrame) {
        if (IsDone())
            return;
        RoutineFrame* frame = &Innermost();
        if (frame->WaitsForEndOfFrame != atEndOfFrame || (frame->Waiting && !frame->Waiting->IsOver()))
            return;

        // Calls and returns between coroutines pass through here, so that each finds its owner checked.
        do {
            // Cleared before resuming, because the coroutine sets them again at its next co_await.
            frame->Child = nullptr;
            frame->Waiting = nullptr;
            frame->WaitsForEndOfFrame = false;
            frame->Handle.resume();
            // Looks at the root alone: a child's exception is thrown into its caller by
            // TakeResult.
            if (_root->Error)
                std::rethrow_exception(_root->Error);
            frame = &Innermost();
        } while (!IsDone() && !frame->Waiting && !frame->WaitsForEndOfFrame);
    }

    void Discard() {
        // _root is emptied first, so that code run by the destructors of the coroutine's locals
        // already finds the routine done. Destroying the root also destroys the tasks it is
        // waiting for, as they live in its frame.
        if (RoutineFrame* root = std::exchange(_root, nullptr))
            root->Handle.destroy();
    }

    RoutineFrame* _root;
    Lifetime _owner;
    bool _stopped = false;
};

RoutineHandle::RoutineHandle(RunningRoutine* routine) : _routine(routine) {}

bool RoutineHandle::IsDone() const {
    return !_routine || _routine->IsDone();
}

void RoutineHandle::Stop() const {
    if (_routine)
        _routine->Stop();
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::After(double seconds, Callback<> call, Clock clock) {
    const auto delayed = [](Seconds delay, Callback<> call) -> Routine {
        co_await delay;
        call();
    };
    // Read before the next line moves the callback away.
    const Lifetime owner = call.Owner();
    return Start(delayed(Seconds(seconds, clock), std::move(call)), owner);
}

RoutineHandle Routines::Adopt(RoutineFrame* frame, Lifetime owner) {
    // Resume may start further routines and so grow the vector; the reference stays valid because
    // the vector holds pointers.
    RunningRoutine& routine = *_routines.emplace_back(std::make_unique<RunningRoutine>(frame, owner));
    routine.Resume(false);
    return RoutineHandle(&routine);
}

void Routines::ResumeAll(bool atEndOfFrame) {
    // Routines started on the way have just had their first step.
    for (size_t i = 0, count = _routines.size(); i < count; ++i)
        _routines[i]->Resume(atEndOfFrame);
    // Removal waits until the loop is over, so that the indexes hold while routines run.
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDiscarded(); });
}

} // namespace QuillfenGames

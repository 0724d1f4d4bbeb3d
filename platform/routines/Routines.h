#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/routines/Task.h"
#include "platform/routines/Waits.h"

#include <memory>
#include <vector>

namespace QuillfenGames {

class RunningRoutine;

/// Refers to a started routine. Another routine may co_await it. An empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* routine);

    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// The routine is not resumed again.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

/// The scheduler: resumes the started routines once per frame, oldest first.
class Routines : public System<Routines> {
public:
    Routines();
    ~Routines();

    /// Runs the first step before it returns. The routine ends with `owner` as well as with its own object.
    template <class T>
    static RoutineHandle Start(Task<T> task, Lifetime owner = Lifetime::Forever()) {
        return Get().Adopt(task.Release(), owner);
    }

    /// Calls back after the delay, in the next frame at the earliest.
    static RoutineHandle After(double seconds, Callback<> call, Clock clock = Clock::Game);

    void Resume() { ResumeAll(false); }
    void ResumeAtEndOfFrame() { ResumeAll(true); }

private:
    RoutineHandle Adopt(RoutineFrame* frame, Lifetime owner);
    void ResumeAll(bool atEndOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace QuillfenGames

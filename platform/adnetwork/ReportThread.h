#pragma once

#include "platform/base/Callback.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace QuillfenGames {

/// A thread of the ad network's own, with the hand-over of what it reports to the main thread.
///
/// Only the work crosses over. The callbacks never leave the main thread, which learns from a counter how many of them
/// are due; so they may hold handles, which are not safe on other threads.
class ReportThread {
public:
    ~ReportThread();

    /// Runs the work, if any, on the thread, and the report in a later Deliver. Both keep their order.
    void Post(std::function<void()> work, Callback<> report);
    void Deliver();

private:
    void Run();

    std::deque<Callback<>> _reports;
    std::atomic<size_t> _due = 0;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    /// Started by the first Post.
    std::thread _thread;
};

} // namespace QuillfenGames

/*
 * Runs posted work in order on one thread and lets the main thread run the matching reports later.
 * Post queues both halves, Run counts finished work in _due, and Deliver runs that many reports
 * from the front.
 */
#include "platform/adnetwork/ReportThread.h"

#include "platform/base/Log.h"

namespace QuillfenGames {

ReportThread::~ReportThread() {
    {
        // Set under the lock, so that Run cannot miss the wake-up between testing the condition
        // and falling asleep. Work still queued is dropped.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable())
        _thread.join();
}

void ReportThread::Post(std::function<void()> work, Callback<> report) {
    if (!_thread.joinable())
        _thread = std::thread(&ReportThread::Run, this);
    _reports.push_back(std::move(report));
    {
        const std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ReportThread::Deliver() {
    // The count is taken once: with three reports queued and two due, two run and the third waits
    // for a later Deliver.
    for (size_t due = _due.exchange(0); due > 0; --due) {
        const Callback<> report = std::move(_reports.front());
        _reports.pop_front();
        Log::Guarded(report);
    }
}

void ReportThread::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
        if (_stopping)
            return;
        std::function<void()> work = std::move(_work.front());
        _work.pop_front();
        // Unlocked while working, so that Post does not hold up the main thread.
        lock.unlock();
        if (work)
            std::exchange(work, nullptr)(); // and let go of all it holds before the main thread hears of it
        ++_due;
        lock.lock();
    }
}

} // namespace QuillfenGames

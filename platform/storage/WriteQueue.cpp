/*
 * A worker thread runs jobs from the front of a shared deque, in the order they were added. The
 * other methods meet it through one mutex and one condition variable, which announces new jobs,
 * finished jobs and closing alike.
 */
#include "platform/storage/WriteQueue.h"

#include <algorithm>

namespace QuillfenGames {
namespace {

std::filesystem::path Normal(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
}

} // namespace

WriteQueue::WriteQueue() : _worker([this] { Work(); }) {}

WriteQueue::~WriteQueue() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    _worker.join();
}

std::shared_future<void> WriteQueue::Add(const std::filesystem::path& path, std::packaged_task<void()> write) {
    std::shared_future<void> outcome = write.get_future();
    const std::lock_guard lock(_mutex);
    _jobs.push_back({Normal(path), std::move(write)});
    _changed.notify_all();
    return outcome;
}

void WriteQueue::Await(const std::filesystem::path& path) {
    const std::filesystem::path normal = Normal(path);
    std::unique_lock lock(_mutex);
    _changed.wait(lock,
                  [&] { return std::ranges::none_of(_jobs, [&](const Job& job) { return job.Path == normal; }); });
}

void WriteQueue::AwaitAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _jobs.empty(); });
}

void WriteQueue::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _closing || !_jobs.empty(); });
        // Closing alone does not end the loop: the remaining jobs run first, so the destructor's
        // join waits for them.
        if (_jobs.empty())
            return;
        // The reference outlives the unlock because push_back on a deque moves no elements, and
        // only this thread pops.
        Job& job = _jobs.front();
        lock.unlock();
        job.Write();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace QuillfenGames

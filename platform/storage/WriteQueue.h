#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

namespace QuillfenGames {

/// Runs file writes one after the other on a thread of its own, and finishes them all before it is destroyed.
class WriteQueue {
public:
    WriteQueue();
    ~WriteQueue();

    std::shared_future<void> Add(const std::filesystem::path& path, std::packaged_task<void()> write);
    void Await(const std::filesystem::path& path);
    void AwaitAll();

private:
    struct Job {
        std::filesystem::path Path;
        std::packaged_task<void()> Write;
    };

    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    /// A job stays in front while it runs.
    std::deque<Job> _jobs;
    bool _closing = false;
    std::thread _worker;
};

} // namespace QuillfenGames

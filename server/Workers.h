#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuillfenGames::Server {

/// Runs jobs on threads of its own, taking the addresses that have jobs waiting in turn, so that however many one
/// address sends, another's job waits for one job of each other address at most. A job whose time has run out while it
/// waited is not run.
class Workers {
public:
    using Clock = std::chrono::steady_clock;

    struct Job {
        Clock::time_point Deadline;
        std::function<void()> Run;
        /// Called instead, on a worker or on the thread that stops them, when the job will not run.
        std::function<void()> Abandon;
    };

    Workers(int threads, int waitingPerAddress);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Stops, and waits for the jobs that run.
    ~Workers();

    /// False, and the job is dropped unrun, if the address has as many jobs waiting as it may or the workers stop.
    bool Hand(const std::string& address, Job job);
    /// Abandons every job that waits, and takes no more. The jobs that run finish.
    void Stop();

private:
    void Work();

    int _waitingPerAddress;
    std::mutex _mutex;
    std::condition_variable _woken;
    bool _stopped = false;
    std::map<std::string, std::deque<Job>> _waiting;
    /// The addresses that have jobs waiting, the next to be served first.
    std::deque<std::string> _turns;
    std::vector<std::jthread> _threads;
};

} // namespace QuillfenGames::Server

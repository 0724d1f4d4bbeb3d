/*
 * Keeps a queue of jobs for each address and a rotation of the addresses that have some. Hand
 * fills both, and each thread in Work takes one job from the address in front. One mutex guards
 * the queues, the rotation and the stop flag, but is not held while a job's callbacks run.
 */
#include "server/Workers.h"

#include <optional>

namespace QuillfenGames::Server {

Workers::Workers(int threads, int waitingPerAddress) : _waitingPerAddress(waitingPerAddress) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    Stop();
    _threads.clear();
}

bool Workers::Hand(const std::string& address, Job job) {
    {
        const std::scoped_lock lock(_mutex);
        if (_stopped)
            return false;
        std::deque<Job>& waiting = _waiting[address];
        if (std::ssize(waiting) >= _waitingPerAddress)
            return false;
        // An address stands in the rotation once, however many jobs it has: if b1 arrives while a1
        // and a2 wait, the order is a1, b1, a2.
        if (waiting.empty())
            _turns.push_back(address);
        waiting.push_back(std::move(job));
    }
    _woken.notify_one();
    return true;
}

void Workers::Stop() {
    std::map<std::string, std::deque<Job>> abandoned;
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
        abandoned.swap(_waiting);
        _turns.clear();
    }
    _woken.notify_all();
    for (auto& [address, jobs] : abandoned)
        for (Job& job : jobs)
            job.Abandon();
}

void Workers::Work() {
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock lock(_mutex);
            _woken.wait(lock, [this] { return _stopped || !_turns.empty(); });
            // Woken with no turns left means stopped, since Stop clears them.
            if (_turns.empty())
                return;
            const std::string address = std::move(_turns.front());
            _turns.pop_front();
            const auto waiting = _waiting.find(address);
            job = std::move(waiting->second.front());
            waiting->second.pop_front();
            if (waiting->second.empty())
                _waiting.erase(waiting);
            else
                _turns.push_back(address);
        }
        if (Clock::now() < job->Deadline)
            job->Run();
        else
            job->Abandon();
    }
}

} // namespace QuillfenGames::Server

#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace QuillfenGames::VeltrimPlok {

using BenchClock = std::chrono::steady_clock;

inline double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

/// The mean, the 99th percentile and the longest of some durations.
struct Spread {
    double Mean = 0;
    double P99 = 0;
    double Max = 0;

    static Spread Of(std::vector<double> values);
};

/// What /proc says of a process's memory, in MiB: `VmRSS` or `VmHWM`. Throws when the process is gone.
double MemoryInMiB(pid_t process, const std::string& field = "VmRSS:");
double OwnMemoryInMiB(const std::string& field = "VmRSS:");

} // namespace QuillfenGames::VeltrimPlok

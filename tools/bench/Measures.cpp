/*
 * Condenses durations into a mean, 99th percentile and maximum, and reads memory figures from
 * /proc.
 */
#include "tools/bench/Measures.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace QuillfenGames::VeltrimPlok {

Spread Spread::Of(std::vector<double> values) {
    // Without values, size() - 1 would wrap around.
    if (values.empty())
        return {};
    std::ranges::sort(values);
    // The index rounds down: 50 values give 49 * 99 / 100 = 48, the second longest.
    return {.Mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()),
            .P99 = values[(values.size() - 1) * 99 / 100],
            .Max = values.back()};
}

double MemoryInMiB(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        // Words split at whitespace, so the field needs its colon.
        if (double kiB = 0; word == field && status >> kiB)
            return kiB / 1024;
    }
    throw std::runtime_error("The process is gone.");
}

double OwnMemoryInMiB(const std::string& field) {
    return MemoryInMiB(getpid(), field);
}

} // namespace QuillfenGames::VeltrimPlok

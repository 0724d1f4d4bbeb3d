#include "runs/api/TimeSpanExtensions.h"

#include <fmt/core.h>

namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions {
namespace {

/// Seconds with `digits` decimals, the last of which counts `ticksPerDigit`, cut off toward zero. The sign is set apart
/// from the digits, so that a time between -1 and 0 keeps it, and it is left off a time that shows as nothing but
/// zeros.
std::string Formatted(TimeSpan time, uint64_t ticksPerDigit, int digits) {
    const uint64_t size = time.Ticks < 0 ? 0 - static_cast<uint64_t>(time.Ticks) : static_cast<uint64_t>(time.Ticks);
    const uint64_t digitsPerSecond = TimeSpan::TicksPerSecond / ticksPerDigit;
    const uint64_t shown = size / ticksPerDigit;
    return fmt::format("{}{}.{:0{}}", time.Ticks < 0 && shown > 0 ? "-" : "", shown / digitsPerSecond,
                       shown % digitsPerSecond, digits);
}

} // namespace

std::string ToFormattedString_TenthSecond(TimeSpan time) {
    return Formatted(time, TimeSpan::TicksPerSecond / 10, 1);
}

std::string ToFormattedString_Millisecond(TimeSpan time) {
    return Formatted(time, TimeSpan::TicksPerMillisecond, 3);
}

} // namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions

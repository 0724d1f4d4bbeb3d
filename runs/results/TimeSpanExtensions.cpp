#include "runs/api/TimeSpanExtensions.h"

#include <fmt/core.h>

#include <cstdlib>

namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions {

std::string ToFormattedString_TenthSecond(TimeSpan time) {
    return fmt::format("{}.{}", time.Ticks / TimeSpan::TicksPerSecond, std::abs(time.Milliseconds()) / 100);
}

std::string ToFormattedString_Millisecond(TimeSpan time) {
    return fmt::format("{}.{:03}", time.Ticks / TimeSpan::TicksPerSecond, std::abs(time.Milliseconds()));
}

std::string ToFormattedString_Millisecond(float seconds) {
    return ToFormattedString_Millisecond(TimeSpan::FromSeconds(seconds));
}

} // namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions

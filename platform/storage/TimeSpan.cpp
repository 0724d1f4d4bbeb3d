/*
 * Converts spans between ticks, rounded milliseconds and text. Parse and ToString share one
 * format, in which a single leading sign covers the whole span.
 */
#include "platform/storage/TimeSpan.h"

#include <fmt/core.h>

#include <cmath>
#include <regex>
#include <stdexcept>

namespace QuillfenGames {
namespace {

/// Small enough for the sum or difference of any two spans to fit.
constexpr int64_t MaxDays = 5'000'000;

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The negated test also rejects NaN, which fails every comparison. It must come before
    // llround, whose result is unspecified once the value does not fit.
    if (!(std::abs(milliseconds) < MaxDays * 86'400'000.0))
        throw std::out_of_range(fmt::format("{} milliseconds do not fit a time span.", milliseconds));
    return {std::llround(milliseconds) * TicksPerMillisecond};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    static const std::regex form(R"((-)?(?:(\d{1,7})\.)?([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,7}))?)");
    std::cmatch parts;
    if (!std::regex_match(text.data(), text.data() + text.size(), parts, form))
        return std::nullopt;

    const auto number = [&](int part) { return parts[part].matched ? std::stoll(parts[part]) : 0; };
    // Seven digits can pass the pattern and still exceed the limit, as 9999999 does.
    if (number(2) >= MaxDays)
        return std::nullopt;
    // Padding on the right makes the fraction a count of ticks: ".5" becomes 5000000, half a
    // second, and a missing fraction becomes 0000000.
    const int64_t ticks = number(2) * TicksPerDay + number(3) * TicksPerHour + number(4) * TicksPerMinute +
                          number(5) * TicksPerSecond + std::stoll(fmt::format("{:0<7}", parts[6].str()));
    return TimeSpan{parts[1].matched ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
    std::string text = Ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int64_t fraction = std::abs(Ticks % TicksPerSecond))
        text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace QuillfenGames

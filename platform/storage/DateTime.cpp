/*
 * Turns clock readings and ISO texts into ticks counted from the start of the year 1, and back
 * into text. Now shifts UtcNow by the zone's offset, while Parse takes the reading from the text
 * as it stands and keeps the offset beside it. Parse and ToString let the calendar handle whole
 * days and TimeSpan the time of day.
 */
#include "platform/storage/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <regex>

namespace QuillfenGames {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

} // namespace

DateTime DateTime::UtcNow() {
    return {{(chrono::floor<Ticks>(chrono::system_clock::now()) - FirstDay).count()}, Kind::Utc, {}};
}

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // An offset of 5 hours 30 minutes is 19800 seconds, so 330 minutes. Dividing first drops odd
    // seconds, which ToString has no place for.
    const TimeSpan offset{local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute};
    return {UtcNow()._clock + offset, Kind::Local, offset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d:[\d:.]{5,13})(?:(Z)|([+-])(\d\d:\d\d))?)");
    std::cmatch parts;
    if (!std::regex_match(text.data(), text.data() + text.size(), parts, form))
        return std::nullopt;

    const chrono::year_month_day date = chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3]);
    const auto timeOfDay = TimeSpan::Parse(parts[4].str());
    const auto offset = parts[7].matched ? TimeSpan::Parse(parts[7].str() + ":00") : TimeSpan();
    // The form lets through dates such as February 30 and the year 0000, so both are refused here.
    if (!date.ok() || date.year() < chrono::year(1) || !timeOfDay || !offset)
        return std::nullopt;

    const TimeSpan midnight{Ticks(chrono::sys_days(date) - FirstDay).count()};
    const Kind kind = parts[5].matched ? Kind::Utc : parts[7].matched ? Kind::Local : Kind::Unspecified;
    return DateTime(midnight + *timeOfDay, kind, parts[6] == "-" ? -*offset : *offset);
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date(FirstDay + chrono::days(_clock.Days()));
    std::string time = TimeSpan{_clock.Ticks % TimeSpan::TicksPerDay}.ToString();
    // Without a point the zeros belong to the seconds: 10:20:00 must stay whole, while
    // 10:20:30.5000000 becomes 10:20:30.5.
    if (time.find('.') != std::string::npos)
        time.erase(time.find_last_not_of('0') + 1);

    // The sign comes from the whole offset, since half an hour behind UTC has zero hours and would
    // lose its minus.
    if (_kind == Kind::Utc)
        time += 'Z';
    else if (_kind == Kind::Local)
        time += fmt::format("{}{:02}:{:02}", _offset.Ticks < 0 ? '-' : '+', std::abs(_offset.Hours()),
                            std::abs(_offset.Minutes()));
    return fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time);
}

} // namespace QuillfenGames

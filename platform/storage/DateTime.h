#pragma once

#include "platform/storage/TimeSpan.h"

namespace QuillfenGames {

/// A moment by the wall clock, with the zone it was read in. Comparisons go by the moment alone.
class DateTime {
public:
    /// The start of the year 1, in no particular zone.
    DateTime() = default;

    static DateTime Now();
    static DateTime UtcNow();

    /// ISO 8601 with up to seven fraction digits, then "Z", an offset such as "+02:00", or no zone.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return {_clock + span, _kind, _offset}; }
    TimeSpan operator-(const DateTime& other) const { return Universal() - other.Universal(); }
    bool operator==(const DateTime& other) const { return Universal() == other.Universal(); }
    auto operator<=>(const DateTime& other) const { return Universal() <=> other.Universal(); }

private:
    enum class Kind { Unspecified, Utc, Local };

    DateTime(TimeSpan clock, Kind kind, TimeSpan offset) : _clock(clock), _kind(kind), _offset(offset) {}
    TimeSpan Universal() const { return _clock - _offset; }

    /// What the zone's clocks show, counted from the start of the year 1.
    TimeSpan _clock;
    Kind _kind = Kind::Unspecified;
    TimeSpan _offset;
};

} // namespace QuillfenGames

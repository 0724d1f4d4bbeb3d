#pragma once

#include "platform/storage/TimeSpan.h"

namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions {

// A run's time in seconds, without minutes and cut off rather than rounded; one below 0 keeps its sign, unless it shows
// as zero. The texts are short enough not to allocate.

/// "83.4"
std::string ToFormattedString_TenthSecond(TimeSpan time);
/// "83.456"
std::string ToFormattedString_Millisecond(TimeSpan time);

} // namespace QuillfenGames::VeltrimPlok::TimeSpanExtensions

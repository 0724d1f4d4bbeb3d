#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuillfenGames::Core::StringExtensions {

/// The length counts UTF-16 units. A character that would be cut in half is left out.
std::string Truncate(std::string_view value, size_t maxLength);

std::string ReplaceFirstOccurence(std::string text, std::string_view search, std::string_view replace);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace QuillfenGames::Core::StringExtensions

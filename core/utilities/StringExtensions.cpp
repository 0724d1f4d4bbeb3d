/*
 * Small helpers that cut, replace, trim and split text, working on bytes.
 */
#include "core/utilities/StringExtensions.h"

namespace QuillfenGames::Core::StringExtensions {

std::string Truncate(std::string_view value, size_t maxLength) {
    size_t units = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // Only a character's first byte counts, and it counts twice if the character has four.
        const auto byte = static_cast<unsigned char>(value[i]);
        // Continuation bytes add nothing, so the limit is passed only at a first byte and the cut
        // falls between characters. With a limit of 2, a letter and a four-byte character count 1
        // + 2 = 3, and just the letter is returned.
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
        if (units > maxLength)
            return std::string(value.substr(0, i));
    }
    return std::string(value);
}

std::string ReplaceFirstOccurence(std::string text, std::string_view search, std::string_view replace) {
    if (const size_t place = text.find(search); place != std::string::npos)
        text.replace(place, search.size(), replace);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For all-blank text the minimum removes everything; the search below then finds nothing, and
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

} // namespace QuillfenGames::Core::StringExtensions

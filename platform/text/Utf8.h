#pragma once

#include <string>
#include <string_view>

namespace QuillfenGames::Utf8 {

/// Takes the first character off a text that is not empty. A byte that begins no valid character reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);

/// The text up to the end of its `count`th character, or all of it.
std::string_view FirstCharacters(std::string_view text, size_t count);

/// The longest start of the text that has at most `bytes` bytes and ends between characters. Inline, so that the log
/// needs nothing else of the text layer.
inline std::string_view FirstBytes(std::string_view text, size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // A byte 10xxxxxx continues the character before it.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

/// A character beyond U+FFFF counts twice.
size_t Utf16Length(std::string_view text);

/// Empty, or nothing but white space of any script.
bool IsBlank(std::string_view text);

/// Drops a byte-order mark, and converts the text if the mark says that it is UTF-16.
std::string FromMarkedText(std::string bytes);

} // namespace QuillfenGames::Utf8

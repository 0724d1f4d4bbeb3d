/*
 * Reads UTF-8 one character at a time and converts marked files to it. The functions that count or
 * test characters all go through TakeFirst, so they agree on where a character ends and on how
 * malformed bytes count.
 */
#include "platform/text/Utf8.h"

#include <utf8.h>

namespace QuillfenGames::Utf8 {

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The view is clipped at the end of the text, so a truncated character fails the check below.
    // Only one byte is then dropped, which lets reading resume at the next valid character: E2 82
    // alone reads as two U+FFFD.
    const std::string_view sequence = text.substr(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
    if (!utf8::is_valid(sequence.begin(), sequence.end())) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    text.remove_prefix(sequence.size());
    return utf8::peek_next(sequence.begin(), sequence.end());
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    while (!text.empty())
        units += TakeFirst(text) > 0xFFFF ? 2 : 1;
    return units;
}

bool IsBlank(std::string_view text) {
    constexpr std::u32string_view spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    while (!text.empty()) {
        const char32_t character = TakeFirst(text);
        if (spaces.find(character) == std::u32string_view::npos && (character < 0x2000 || character > 0x200A))
            return false;
    }
    return true;
}

std::string FromMarkedText(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return bytes.substr(3);
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE"))
        return bytes;

    std::u16string units;
    // Starts behind the mark; an odd last byte is dropped. After FF FE, the bytes 41 00 give
    // 0x0041.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

} // namespace QuillfenGames::Utf8

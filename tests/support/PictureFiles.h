#pragma once

#include <cstdint>
#include <string>

namespace QuillfenGames::Testing {

/// A BMP file of 24-bit pixels, bottom row first, each row padded to 4 bytes. With no pixels it is the 54 bytes of its
/// headers alone, which still declare the size.
inline std::string Bmp(int32_t width, int32_t height, const std::string& pixels = {}) {
    std::string file;
    const auto add = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> (8 * i) & 0xff);
    };
    file += "BM";
    add(54 + pixels.size(), 4);
    add(0, 4);
    add(54, 4);
    add(40, 4);
    add(width, 4);
    add(height, 4);
    add(1, 2);
    add(24, 2);
    for (int field = 0; field < 6; ++field)
        add(0, 4);
    return file + pixels;
}

} // namespace QuillfenGames::Testing

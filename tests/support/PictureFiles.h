#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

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

/// The four bytes of a number, most significant first, as PNG and zlib write them.
inline std::string BigEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

/// A zlib stream of `bytes` and then `zeros` zero bytes. The zeros go a mebibyte to a block, and each block is packed
/// afresh, so that every one comes out the same and a gigabyte of them is made in milliseconds.
inline std::string Deflated(std::string_view bytes, size_t zeros = 0) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_RLE);
    const auto pack = [&](std::string_view input, int flush) {
        std::string packed;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        do {
            char buffer[1 << 16];
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            packed.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
        return packed;
    };
    constexpr size_t block = 1 << 20;
    const std::string zeroBlock(block, '\0');
    uLong checksum =
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    std::string zlib = pack(bytes, Z_FULL_FLUSH);
    const std::string packedBlock = zeros >= block ? pack(zeroBlock, Z_FULL_FLUSH) : "";
    const uLong blockChecksum =
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeroBlock.data()), block);
    for (size_t i = 0; i < zeros / block; ++i) {
        zlib += packedBlock;
        checksum = adler32_combine(checksum, blockChecksum, block);
    }
    const std::string_view rest(zeroBlock.data(), zeros % block);
    zlib += pack(rest, Z_FULL_FLUSH);
    checksum = adler32_combine(
        checksum,
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(rest.size())),
        static_cast<z_off_t>(rest.size()));
    zlib += pack({}, Z_FINISH);
    deflateEnd(&stream);
    // The stream saw only one block of the zeros, so its own checksum is replaced.
    zlib.resize(zlib.size() - 4);
    return zlib + BigEndian(static_cast<uint32_t>(checksum));
}

inline std::string PngChunk(std::string_view type, std::string_view data) {
    std::string chunk = BigEndian(static_cast<uint32_t>(data.size()));
    chunk.append(type).append(data);
    const uLong checksum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data() + 4),
                                 static_cast<uInt>(chunk.size() - 4));
    return chunk + BigEndian(static_cast<uint32_t>(checksum));
}

struct PngLayout {
    uint32_t Width = 1;
    uint32_t Height = 1;
    /// 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
    uint8_t ColorType = 6;
    uint8_t BitDepth = 8;
    bool IsInterlaced = false;
};

/// A PNG file of the given image data, zlib stream and all, in one IDAT chunk, with `ancillary` chunks before it.
inline std::string Png(const PngLayout& layout, std::string_view imageData, std::string_view ancillary = {}) {
    std::string header = BigEndian(layout.Width) + BigEndian(layout.Height);
    header += {static_cast<char>(layout.BitDepth), static_cast<char>(layout.ColorType), 0, 0,
               static_cast<char>(layout.IsInterlaced)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + std::string(ancillary) +
           PngChunk("IDAT", imageData) + PngChunk("IEND", "");
}

} // namespace QuillfenGames::Testing

#include "platform/graphics/Bitmap.h"

#include "platform/base/Math.h"

#include <fmt/format.h>
#include <spng.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace QuillfenGames {
namespace {

/// Adverts come from outside, and a side of 4095 keeps one under 64 MiB of pixels. The game's own pictures are far
/// smaller.
constexpr uint32_t LargestPngSide = 4095;
/// What one ancillary chunk may take, unpacked text included, and what all of them may take together.
constexpr size_t LargestPngChunk = 1 << 20;
constexpr size_t AllPngChunks = 4 << 20;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

/// What the image data unpacks to when it holds exactly what the header calls for: each row of each pass begins
/// with its filter's byte, and a pass that has no pixels has no rows.
size_t UnpackedSize(const spng_ihdr& header) {
    const uint32_t channels = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                              : header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                              : header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                                     : 1;
    const uint64_t bitsPerPixel = uint64_t{channels} * header.bit_depth;
    const auto pass = [&](uint32_t left, uint32_t top, uint32_t across, uint32_t down) -> size_t {
        const uint64_t width = header.width > left ? (header.width - left + across - 1) / across : 0;
        const uint64_t height = header.height > top ? (header.height - top + down - 1) / down : 0;
        return width == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
    };
    if (header.interlace_method == SPNG_INTERLACE_NONE)
        return pass(0, 0, 1, 1);
    constexpr std::array<std::array<uint32_t, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    size_t size = 0;
    for (const auto& [left, top, across, down] : passes)
        size += pass(left, top, across, down);
    return size;
}

/// Whether the image data unpacks to no more than `allowed` bytes, found by unpacking it into a small buffer that
/// is overwritten, and stopping once it is exceeded. The decoder itself stops at what the header calls for but
/// takes what follows without a word.
bool UnpacksToAtMost(std::string_view png, size_t allowed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);

    std::array<Bytef, 1 << 16> scratch{};
    size_t unpacked = 0;
    // The signature comes first; then chunks of a length, a type, the data and a checksum.
    for (size_t at = 8; at + 12 <= png.size();) {
        const size_t length = BigEndian(png, at);
        if (length > png.size() - at - 12)
            break;
        if (png.substr(at + 4, 4) == "IDAT") {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.data() + at + 8));
            stream.avail_in = static_cast<uInt>(length);
            do {
                stream.next_out = scratch.data();
                stream.avail_out = scratch.size();
                const int outcome = inflate(&stream, Z_NO_FLUSH);
                unpacked += scratch.size() - stream.avail_out;
                if (unpacked > allowed)
                    return false;
                if (outcome == Z_STREAM_END)
                    return true;
                // All of this chunk is in.
                if (outcome == Z_BUF_ERROR)
                    break;
                // The decoder meets the same fault, and names it.
                if (outcome != Z_OK)
                    return true;
            } while (stream.avail_in > 0 || stream.avail_out == 0);
        }
        at += 12 + length;
    }
    return true;
}

} // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) -> uint8_t { return channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixel Pixel::Premultiplied() const {
    const auto scaled = [this](uint8_t channel) -> uint8_t { return (channel * a + 127) / 255; };
    return {scaled(r), scaled(g), scaled(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<PngHeader> PngHeader::Read(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The first chunk's length, 13, and its type.
    constexpr std::string_view headerChunk("\0\0\0\x0dIHDR", 8);
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(8, 8) != headerChunk)
        return std::nullopt;

    return PngHeader{.Width = BigEndian(bytes, 16), .Height = BigEndian(bytes, 20)};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    if (!PngHeader::Read(bytes))
        throw std::runtime_error("This is not a readable PNG picture.");

    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> decoder(spng_ctx_new(0), spng_ctx_free);
    if (!decoder)
        throw std::bad_alloc();
    spng_ctx* png = decoder.get();
    const auto check = [](int error) {
        if (error != 0)
            throw std::runtime_error(fmt::format("This is not a readable PNG picture: {}.", spng_strerror(error)));
    };
    check(spng_set_image_limits(png, LargestPngSide, LargestPngSide));
    check(spng_set_chunk_limits(png, LargestPngChunk, AllPngChunks));
    check(spng_set_png_buffer(png, bytes.data(), bytes.size()));
    spng_ihdr header{};
    check(spng_get_ihdr(png, &header));
    if (!UnpacksToAtMost(bytes, UnpackedSize(header)))
        throw std::runtime_error("This PNG picture unpacks to more than its size calls for.");

    Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
    check(spng_decode_image(png, bitmap.Pixels.data(), bitmap.Pixels.size() * sizeof(Pixel), SPNG_FMT_RGBA8,
                            SPNG_DECODE_TRNS));
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (Pixels.empty() || !stbi_write_png_to_func(append, &bytes, Width, Height, sizeof(Pixel), Pixels.data(), 0))
        throw std::runtime_error("The picture could not be encoded as PNG.");
    return bytes;
}

} // namespace QuillfenGames

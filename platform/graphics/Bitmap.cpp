#include "platform/graphics/Bitmap.h"

#include "platform/base/Math.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace QuillfenGames {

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

    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return value;
    };
    return PngHeader{.Width = bigEndian(16), .Height = bigEndian(20)};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    if (!PngHeader::Read(bytes))
        throw std::runtime_error("This is not a readable PNG picture.");

    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded)
        throw std::runtime_error("This is not a readable PNG picture.");

    Bitmap bitmap(width, height);
    std::memcpy(bitmap.Pixels.data(), decoded.get(), bitmap.Pixels.size() * sizeof(Pixel));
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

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

Bitmap Bitmap::FromPng(std::string_view bytes) {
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

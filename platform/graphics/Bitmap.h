#pragma once

#include "platform/base/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuillfenGames {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// The size that a PNG file declares in its header, which comes before anything that has to be unpacked.
struct PngHeader {
    uint32_t Width = 0;
    uint32_t Height = 0;

    /// None unless the bytes begin with the PNG signature and the header chunk in its place.
    static std::optional<PngHeader> Read(std::string_view bytes);
};

/// Pixels with straight alpha, top row first, as picture files have them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws when the bytes are no PNG file, when a side is longer than 4095 pixels, or when the image data unpacks
    /// to more than the size in the header calls for. Nothing is unpacked beyond that size.
    static Bitmap FromPng(std::string_view bytes);
    std::string ToPng() const;

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

} // namespace QuillfenGames

#include "platform/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace QuillfenGames {

Texture::Texture(int width, int height, int mipmaps) : _pixels(width, height), _mipmaps(mipmaps) {}

Texture::Texture(const Bitmap& bitmap, int mipmaps) : Texture(bitmap.Width, bitmap.Height, mipmaps) {
    Write(0, 0, bitmap);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    BeginChange(x, y, bitmap.Width, bitmap.Height);
    for (int row = 0; row < bitmap.Height; ++row)
        for (int column = 0; column < bitmap.Width; ++column)
            _pixels.At(x + column, y + row) = bitmap.At(column, row).Premultiplied();
}

void Texture::WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int pitch) {
    BeginChange(x, y, width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint8_t opacity = coverage[row * pitch + column];
            _pixels.At(x + column, y + row) = {opacity, opacity, opacity, opacity};
        }
    }
}

void Texture::Clear() {
    BeginChange(0, 0, Width(), Height());
    std::ranges::fill(_pixels.Pixels, Pixel());
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(_changed, {});
}

void Texture::BeginChange(int x, int y, int width, int height) {
    if (x < 0 || y < 0 || width > Width() - x || height > Height() - y)
        throw std::out_of_range("The pixels do not fit into the texture.");
    const int first = _changed.Count > 0 ? std::min(_changed.First, y) : y;
    const int end = std::max(_changed.First + _changed.Count, y + height);
    _changed = {first, end - first};
}

} // namespace QuillfenGames

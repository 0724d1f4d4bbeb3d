#include "platform/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace QuillfenGames {
namespace {

/// What the written areas may keep of main memory between uploads; more is given back.
constexpr size_t KeptPatchPixels = 64 * 1024;

} // namespace

Texture::Texture(int width, int height, int mipmaps)
    : _width(width), _height(height), _mipmaps(mipmaps), _pixels(static_cast<size_t>(width) * height) {}

Texture::Texture(const Bitmap& bitmap, int mipmaps) : Texture(bitmap.Width, bitmap.Height, mipmaps) {
    Write(0, 0, bitmap);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    int pitch = 0;
    Pixel* target = BeginChange(x, y, bitmap.Width, bitmap.Height, pitch);
    for (int row = 0; row < bitmap.Height; ++row)
        for (int column = 0; column < bitmap.Width; ++column)
            target[static_cast<size_t>(row) * pitch + column] = bitmap.At(column, row).Premultiplied();
}

void Texture::WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int pitch) {
    int targetPitch = 0;
    Pixel* target = BeginChange(x, y, width, height, targetPitch);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint8_t opacity = coverage[row * pitch + column];
            target[static_cast<size_t>(row) * targetPitch + column] = {opacity, opacity, opacity, opacity};
        }
    }
}

void Texture::Clear() {
    if (_isHeld) {
        std::ranges::fill(_pixels, Pixel());
        return;
    }
    _wasCleared = true;
    DropPatches();
}

void Texture::LetGoOfPixels() {
    _isHeld = false;
    std::vector<Pixel>().swap(_pixels);
}

void Texture::TakeBackPixels(std::vector<Pixel> pixels) {
    if (pixels.size() != static_cast<size_t>(_width) * _height)
        throw std::invalid_argument("The pixels do not fill the texture.");
    if (_wasCleared)
        std::ranges::fill(pixels, Pixel());
    for (const Patch& patch : _patches)
        for (int row = 0; row < patch.Height; ++row)
            std::ranges::copy(PatchPixels(patch).subspan(static_cast<size_t>(row) * patch.Width, patch.Width),
                              pixels.begin() + static_cast<ptrdiff_t>(patch.Y + row) * _width + patch.X);
    _pixels = std::move(pixels);
    _isHeld = true;
    _wasCleared = false;
    _patches.clear();
    std::vector<Pixel>().swap(_patchPixels);
}

void Texture::MarkUploaded() {
    _wasCleared = false;
    DropPatches();
}

void Texture::DropPatches() {
    _patches.clear();
    if (_patchPixels.capacity() > KeptPatchPixels)
        std::vector<Pixel>().swap(_patchPixels);
    else
        _patchPixels.clear();
}

Pixel* Texture::BeginChange(int x, int y, int width, int height, int& pitch) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > Width() - x || height > Height() - y)
        throw std::out_of_range("The pixels do not fit into the texture.");
    if (_isHeld) {
        pitch = _width;
        return _pixels.data() + static_cast<size_t>(y) * _width + x;
    }
    const size_t first = _patchPixels.size();
    _patchPixels.resize(first + static_cast<size_t>(width) * height);
    _patches.push_back({x, y, width, height, first});
    pitch = width;
    return _patchPixels.data() + first;
}

} // namespace QuillfenGames

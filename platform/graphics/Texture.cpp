/*
 * Keeps a texture's pixels in main memory in one of two states: held whole, or let go of, with
 * later writes waiting as patches. Both kinds of write ask BeginChange where to put their pixels,
 * so they need not know the state. A painter uploads Data and calls LetGoOfPixels, then uploads
 * patches and calls MarkUploaded; TakeBackPixels leads back to the first state. The format decides
 * which vector of each pair is used, and the other stays empty.
 */
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace QuillfenGames {
namespace {

/// What the written areas may keep of main memory between uploads, in bytes; more is given back.
constexpr size_t KeptPatchBytes = 256 * 1024;

template <class Values>
void Release(Values& values) {
    // Swapping with an empty temporary frees the memory, which clear() would keep. The zeroing
    // allocator relies on this, as a later resize must grow into fresh memory.
    Values().swap(values);
}

template <class T>
void Empty(std::vector<T>& values) {
    if (values.capacity() * sizeof(T) > KeptPatchBytes)
        Release(values);
    else
        values.clear();
}

/// Copies a patch's rows into the whole picture.
template <class Whole, class T>
void Place(Whole& whole, int width, const Texture::Patch& patch, const std::vector<T>& patches) {
    for (int row = 0; row < patch.Height; ++row) {
        const auto from =
            patches.begin() + static_cast<ptrdiff_t>(patch.First + static_cast<size_t>(row) * patch.Width);
        // A patch at (2, 1) in a texture 10 wide starts at index 1 * 10 + 2 = 12.
        std::copy(from, from + patch.Width, whole.begin() + static_cast<ptrdiff_t>(patch.Y + row) * width + patch.X);
    }
}

} // namespace

Texture::Texture(int width, int height, int mipmaps, Format format)
    : _width(width), _height(height), _mipmaps(mipmaps), _format(format) {
    (format == Format::Color ? _pixels.resize(static_cast<size_t>(width) * height)
                             : _coverage.resize(static_cast<size_t>(width) * height));
}

Texture::Texture(const Bitmap& bitmap, int mipmaps) : Texture(bitmap.Width, bitmap.Height, mipmaps) {
    Write(0, 0, bitmap);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    if (_format != Format::Color)
        throw std::logic_error("A texture of coverage takes no colours.");
    const Target target = BeginChange(x, y, bitmap.Width, bitmap.Height);
    for (int row = 0; row < bitmap.Height; ++row)
        for (int column = 0; column < bitmap.Width; ++column)
            target.Pixels[row * target.Pitch + column] = bitmap.At(column, row).Premultiplied();
}

void Texture::WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int pitch) {
    const Target target = BeginChange(x, y, width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint8_t opacity = coverage[row * pitch + column];
            if (target.Coverage)
                target.Coverage[row * target.Pitch + column] = opacity;
            else
                target.Pixels[row * target.Pitch + column] = {opacity, opacity, opacity, opacity};
        }
    }
}

void Texture::Clear() {
    if (_isHeld) {
        // Overwrites in place: emptying and resizing the vectors would reuse their memory, where
        // the allocator leaves old values standing.
        std::ranges::fill(_pixels, Pixel());
        std::ranges::fill(_coverage, 0);
        return;
    }
    // Patches written before the clearing no longer matter, so those left in the list always come
    // after it.
    _wasCleared = true;
    DropPatches();
}

const void* Texture::Data() const {
    return _format == Format::Color ? static_cast<const void*>(_pixels.data()) : _coverage.data();
}

const void* Texture::PatchData(const Patch& patch) const {
    return _format == Format::Color ? static_cast<const void*>(_patchPixels.data() + patch.First)
                                    : _patchCoverage.data() + patch.First;
}

void Texture::LetGoOfPixels() {
    _isHeld = false;
    Release(_pixels);
    Release(_coverage);
}

void Texture::TakeBackPixels(const std::vector<Pixel>& pixels) {
    const size_t area = static_cast<size_t>(_width) * _height;
    if (pixels.size() != area)
        throw std::invalid_argument("The pixels do not fill the texture.");
    if (_format == Format::Color) {
        // After a clearing the pixels read back are out of date. Resizing gives transparent ones,
        // because LetGoOfPixels released the old memory.
        if (_wasCleared)
            _pixels.resize(area);
        else
            _pixels.assign(pixels.begin(), pixels.end());
        // Goes in the order of writing, so that where patches overlap the later one wins.
        for (const Patch& patch : _patches)
            Place(_pixels, _width, patch, _patchPixels);
    } else {
        _coverage.resize(area);
        for (size_t i = 0; i < area; ++i)
            _coverage[i] = _wasCleared ? 0 : pixels[i].r;
        for (const Patch& patch : _patches)
            Place(_coverage, _width, patch, _patchCoverage);
    }
    _isHeld = true;
    _wasCleared = false;
    _patches.clear();
    Release(_patchPixels);
    Release(_patchCoverage);
}

void Texture::MarkUploaded() {
    _wasCleared = false;
    DropPatches();
}

void Texture::DropPatches() {
    _patches.clear();
    Empty(_patchPixels);
    Empty(_patchCoverage);
}

Texture::Target Texture::BeginChange(int x, int y, int width, int height) {
    // Subtracting from the size cannot overflow once x and y are known not to be negative, whereas
    // x + width could.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > Width() - x || height > Height() - y)
        throw std::out_of_range("The pixels do not fit into the texture.");
    const bool isColor = _format == Format::Color;
    if (_isHeld) {
        const size_t start = static_cast<size_t>(y) * _width + x;
        return isColor ? Target{_pixels.data() + start, nullptr, static_cast<size_t>(_width)}
                       : Target{nullptr, _coverage.data() + start, static_cast<size_t>(_width)};
    }
    // The patch keeps an offset rather than a pointer, since the buffer may move as it grows. For
    // the same reason the returned target holds only until the next change.
    const size_t first = isColor ? _patchPixels.size() : _patchCoverage.size();
    const size_t area = static_cast<size_t>(width) * height;
    _patches.push_back({x, y, width, height, first});
    if (isColor) {
        _patchPixels.resize(first + area);
        return {_patchPixels.data() + first, nullptr, static_cast<size_t>(width)};
    }
    _patchCoverage.resize(first + area);
    return {nullptr, _patchCoverage.data() + first, static_cast<size_t>(width)};
}

} // namespace QuillfenGames

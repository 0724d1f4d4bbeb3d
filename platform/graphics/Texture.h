#pragma once

#include "platform/base/Lifetime.h"
#include "platform/graphics/Bitmap.h"

#include <cstdlib>
#include <new>
#include <span>
#include <vector>

namespace QuillfenGames {

/// Pixels to draw with. Making and changing a texture needs no GL: its pixels are kept in main memory until a painter
/// first uploads them, and from then on only what is written later is kept, until the painter has uploaded that too.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture final : public Tracked {
public:
    static constexpr int AllMipmaps = 16;

    /// Coverage is white of one opacity a pixel, as glyphs are, in a quarter of the memory.
    enum class Format { Color, Coverage };

    /// A written area that the painter has not yet uploaded, a row at a time.
    struct Patch {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        size_t First = 0;
    };

    /// Starts transparent. `mipmaps` is the number of halved copies kept for drawing it smaller than it is.
    Texture(int width, int height, int mipmaps = 0, Format format = Format::Color);
    explicit Texture(const Bitmap& bitmap, int mipmaps = AllMipmaps);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Mipmaps() const { return _mipmaps; }
    bool IsCoverage() const { return _format == Format::Coverage; }

    /// Replaces the area whose top left corner is (x, y). Throws when it does not lie inside the texture, or when the
    /// texture holds coverage.
    void Write(int x, int y, const Bitmap& bitmap);
    /// The same with white of the given opacities, one byte a pixel and `pitch` bytes a row: a glyph.
    void WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int pitch);
    void Clear();

    /// Whether the whole picture is in main memory, as it is until a painter has it.
    bool HoldsPixels() const { return _isHeld; }
    /// The whole picture while it is held, else nothing: premultiplied colours, or one opacity a pixel.
    std::span<const Pixel> PremultipliedPixels() const { return _pixels; }
    std::span<const uint8_t> Coverage() const { return _coverage; }

    // For the painter.
    /// The whole picture, or a patch, as bytes for the GL: four a pixel for colour, one for coverage.
    const void* Data() const;
    const void* PatchData(const Patch& patch) const;
    /// Frees the whole picture, once it has been uploaded.
    void LetGoOfPixels();
    /// Holds the whole picture again, as the painter read it back, with what was written since on top.
    void TakeBackPixels(const std::vector<Pixel>& pixels);
    /// Since the pixels were let go of: whether it was cleared first, and what was written after that.
    bool WasCleared() const { return _wasCleared; }
    std::span<const Patch> Patches() const { return _patches; }
    /// Forgets the clearing and the written areas, once they have been uploaded.
    void MarkUploaded();

private:
    struct Target {
        Pixel* Pixels = nullptr;
        uint8_t* Coverage = nullptr;
        /// In pixels.
        size_t Pitch = 0;
    };

    /// Memory from calloc, which the system hands out as zeros a page at a time as it is first written: a large
    /// transparent texture then costs nothing to make, and only what is drawn into it takes memory. It leaves the
    /// zeros as they are for a new element, so it suits only vectors that grow into fresh memory, never into what
    /// they held before.
    template <class T>
    struct Zeroed {
        using value_type = T;
        Zeroed() = default;
        template <class U>
        Zeroed(const Zeroed<U>&) {}
        T* allocate(size_t count) {
            if (void* memory = std::calloc(count, sizeof(T)))
                return static_cast<T*>(memory);
            throw std::bad_alloc();
        }
        void deallocate(T* memory, size_t) noexcept { std::free(memory); }
        template <class U>
        void construct(U*) noexcept {}
        template <class U, class... Arguments>
        void construct(U* place, Arguments&&... arguments) {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
        bool operator==(const Zeroed&) const = default;
    };

    Target BeginChange(int x, int y, int width, int height);
    void DropPatches();

    int _width;
    int _height;
    int _mipmaps;
    Format _format;
    bool _isHeld = true;
    std::vector<Pixel, Zeroed<Pixel>> _pixels;
    std::vector<uint8_t, Zeroed<uint8_t>> _coverage;
    bool _wasCleared = false;
    std::vector<Patch> _patches;
    std::vector<Pixel> _patchPixels;
    std::vector<uint8_t> _patchCoverage;
};

} // namespace QuillfenGames

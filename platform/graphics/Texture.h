#pragma once

#include "platform/base/Lifetime.h"
#include "platform/graphics/Bitmap.h"

#include <span>

namespace QuillfenGames {

/// Pixels to draw with. They are kept in main memory and uploaded when next painted, so making and changing a texture
/// needs no GL. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture final : public Tracked {
public:
    static constexpr int AllMipmaps = 16;

    struct Rows {
        int First = 0;
        int Count = 0;
    };

    /// Starts transparent. `mipmaps` is the number of halved copies kept for drawing it smaller than it is.
    Texture(int width, int height, int mipmaps = 0);
    explicit Texture(const Bitmap& bitmap, int mipmaps = AllMipmaps);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _pixels.Width; }
    int Height() const { return _pixels.Height; }
    int Mipmaps() const { return _mipmaps; }

    /// Replaces the area whose top left corner is (x, y). Throws when it does not lie inside the texture.
    void Write(int x, int y, const Bitmap& bitmap);
    /// The same with white of the given opacities, one byte a pixel and `pitch` bytes a row: a glyph.
    void WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int pitch);
    void Clear();

    std::span<const Pixel> PremultipliedPixels() const { return _pixels.Pixels; }
    /// The rows written since the last call.
    Rows TakeChangedRows();

private:
    void BeginChange(int x, int y, int width, int height);

    Bitmap _pixels;
    int _mipmaps;
    Rows _changed;
};

} // namespace QuillfenGames

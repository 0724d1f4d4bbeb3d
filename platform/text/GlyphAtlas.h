#pragma once

#include "platform/graphics/Texture.h"
#include "platform/text/Font.h"

#include <array>

namespace QuillfenGames {

/// Keeps rasterised glyphs in a texture, so that all text shares one draw call.
///
/// Its memory is bounded: when a page is full it starts afresh on the other of its two pages, which leaves the glyphs
/// that the frame has already used where they are.
class GlyphAtlas {
public:
    /// Larger glyphs would crowd the page; they are drawn from this size.
    static constexpr float MaxPixelSize = 400;

    struct Glyph {
        Texture* Page = nullptr;
        Rect Uv;
        /// In pixels about the glyph's origin.
        Rect Area;
    };

    /// The size and the shift to the right are taken to a quarter of a pixel.
    Glyph Find(Font& font, uint32_t id, float pixelSize, float shift);

private:
    struct Key {
        const QuillfenGames::Font* Font = nullptr;
        uint32_t Id = 0;
        uint32_t Size = 0;
        uint32_t Shift = 0;

        bool operator==(const Key&) const = default;
    };

    struct Slot {
        GlyphAtlas::Key Key;
        GlyphAtlas::Glyph Glyph;
    };

    Slot& SlotOf(const Key& key);
    Glyph Add(const GlyphImage& image);
    void TurnPage();

    std::array<std::unique_ptr<Texture>, 2> _pages;
    /// An open-addressed table, so that a new glyph in the middle of play allocates nothing.
    std::vector<Slot> _slots;
    size_t _glyphCount = 0;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

} // namespace QuillfenGames

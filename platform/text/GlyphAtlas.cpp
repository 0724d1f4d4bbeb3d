/*
 * Find answers from a hash table, or rasterises the glyph, packs it into rows on the current page
 * and records it. Turning the page empties the table and restarts the packing, while the page just
 * left keeps its pixels until the next turn.
 */
#include "platform/text/GlyphAtlas.h"

#include <utility>

namespace QuillfenGames {
namespace {

constexpr int PageSize = 2048;
constexpr size_t SlotCount = 8191;
/// Each glyph has a clear rim of its own, so that its edge stays smooth when it is scaled or turned.
constexpr int Rim = 1;

uint32_t Quarters(float pixels) {
    return static_cast<uint32_t>(std::lround(pixels * 4));
}

} // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(Font& font, uint32_t id, float pixelSize, float shift) {
    // An empty table means first use, when there is no page yet. Stopping at three quarters keeps
    // free slots, without which SlotOf's search for a missing key would never end.
    if (_slots.empty() || _glyphCount > SlotCount * 3 / 4)
        TurnPage();

    const Key key{&font, id, Quarters(std::clamp(pixelSize, 1.0f, MaxPixelSize)), Quarters(shift)};
    if (const Slot& slot = SlotOf(key); slot.Key == key)
        return slot.Glyph;

    const Glyph glyph = Add(font.Rasterize(id, key.Size / 4.0f, key.Shift / 4.0f));
    // The slot is looked up anew because Add may have turned the page and emptied the table.
    SlotOf(key) = {key, glyph};
    ++_glyphCount;
    return glyph;
}

GlyphAtlas::Slot& GlyphAtlas::SlotOf(const Key& key) {
    size_t index = (size_t{key.Id} * 7919 + size_t{key.Size} * 104729 + size_t{key.Shift} * 613) % SlotCount;
    while (_slots[index].Key.Font && _slots[index].Key != key)
        index = (index + 1) % SlotCount;
    return _slots[index];
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image) {
    const glm::ivec2 size = image.Size + 2 * Rim;
    // The next row starts below the tallest glyph of this one: at (2040, 100) with a row height of
    // 30, a glyph 12 wide moves to (0, 130).
    if (_cursor.x + size.x > PageSize)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_cursor.y + size.y > PageSize)
        TurnPage();

    Texture& page = *_pages[0];
    page.WriteCoverage(_cursor.x + Rim, _cursor.y + Rim, image.Size.x, image.Size.y, image.Coverage, image.Pitch);
    // Heights count upwards here, so the rim moves the corner left and up. A 10 by 12 image at (1,
    // 9) gets an area from (0, -4) to (12, 10).
    const Vec2 topLeft = image.TopLeft + glm::ivec2(-Rim, Rim);
    const Glyph glyph{&page, Rect::FromCorners(Vec2(_cursor) / Vec2(PageSize), Vec2(_cursor + size) / Vec2(PageSize)),
                      Rect::FromCorners(topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0))};
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return glyph;
}

void GlyphAtlas::TurnPage() {
    std::swap(_pages[0], _pages[1]);
    if (_pages[0])
        _pages[0]->Clear();
    else
        _pages[0] = std::make_unique<Texture>(PageSize, PageSize, 0, Texture::Format::Coverage);
    _slots.assign(SlotCount, {});
    _glyphCount = 0;
    _cursor = {0, 0};
    _rowHeight = 0;
}

} // namespace QuillfenGames

/*
 * Copies pictures into pages that they share, each inside a cell whose margin repeats the
 * picture's edge. Add builds the cell, has ShelfFor find or open a row with room, writes the cell
 * there and moves the row's fill mark on. What it returns holds the shared page and the picture's
 * place in it as fractions of the page.
 */
#include "platform/graphics/Atlas.h"

namespace QuillfenGames {
namespace {

constexpr int PageWidth = 2048;
constexpr int PageHeight = 1024;
constexpr int LargestPicture = 400;
constexpr int Mipmaps = 4;
/// One texel of the smallest mipmap. Cells lie on this grid and have a margin as wide, so neighbours never blend.
constexpr int Margin = 1 << Mipmaps;

/// The picture with its edge pixels repeated outwards.
Bitmap CellFor(const Bitmap& bitmap) {
    // Rounds up to whole grid steps with at least one margin on either side: 16 becomes 48, and 20
    // becomes 64, with 28 texels after the picture.
    const auto padded = [](int length) { return (length + 3 * Margin - 1) / Margin * Margin; };
    Bitmap cell(padded(bitmap.Width), padded(bitmap.Height));
    for (int y = 0; y < cell.Height; ++y)
        for (int x = 0; x < cell.Width; ++x)
            cell.At(x, y) =
                bitmap.At(std::clamp(x - Margin, 0, bitmap.Width - 1), std::clamp(y - Margin, 0, bitmap.Height - 1));
    return cell;
}

} // namespace

Sprite::Picture Atlas::Add(const Bitmap& bitmap) {
    // The largest cell is 432 texels a side, so a new page has room for any picture that gets past
    // this line.
    if (std::max(bitmap.Width, bitmap.Height) > LargestPicture)
        return {std::make_shared<Texture>(bitmap)};

    const Bitmap cell = CellFor(bitmap);
    // The reference points into the vector, so it holds only until the next call of ShelfFor.
    Shelf& shelf = ShelfFor(cell.Width, cell.Height);
    shelf.Page->Write(shelf.UsedWidth, shelf.Top, cell);
    const Vec2 corner(shelf.UsedWidth + Margin, shelf.Top + Margin);
    const Vec2 page(PageWidth, PageHeight);
    shelf.UsedWidth += cell.Width;
    // Leaves the margin out: it is there for filtering at the edges, not to be shown.
    return {shelf.Page, Rect::FromCorners(corner / page, (corner + Vec2(bitmap.Width, bitmap.Height)) / page)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    Shelf* best = nullptr;
    // Takes the lowest shelf that is still high enough, which wastes the least height.
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= height && shelf.UsedWidth + width <= PageWidth && (!best || shelf.Height < best->Height))
            best = &shelf;
    if (best)
        return *best;

    // With no shelves, the full page height makes the next test fail, so a page is made and back()
    // is not called on an empty vector. Otherwise the last shelf is the lowest one on the newest
    // page, and new shelves go below it.
    const int top = _shelves.empty() ? PageHeight : _shelves.back().Top + _shelves.back().Height;
    if (top + height <= PageHeight)
        _shelves.push_back({_shelves.back().Page, top, height});
    else
        _shelves.push_back({std::make_shared<Texture>(PageWidth, PageHeight, Mipmaps), 0, height});
    return _shelves.back();
}

} // namespace QuillfenGames

#pragma once

#include "platform/graphics/Sprite.h"

namespace QuillfenGames {

/// Packs small pictures into shared textures, so that they are drawn in one batch.
class Atlas {
public:
    /// A large picture gets a texture of its own.
    Sprite::Picture Add(const Bitmap& bitmap);

private:
    /// A row of a page that is filled from the left.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> _shelves;
};

} // namespace QuillfenGames

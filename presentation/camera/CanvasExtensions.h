#pragma once

#include "platform/canvas/RawImage.h"

namespace QuillfenGames::VeltrimPlok::CanvasExtensions {

/// Shrinks the image to the shape of its texture within the rectangle it has now (its parent's, if it is stretched
/// over that), and gives the new size. The padding is a share of that rectangle.
inline Vec2 SizeToParent(RawImage& image, float padding) {
    UIRect& rectangle = image.Rectangle();
    Vec2 size(0);
    if (const Texture* texture = image.Texture()) {
        Vec2 room = rectangle.Size() * (1 - padding);
        if (std::abs(std::lrint(image.Object().Rotation())) % 180 == 90)
            std::swap(room.x, room.y);
        const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        size = ratio * room.y > room.x ? Vec2(room.x, room.x / ratio) : Vec2(ratio * room.y, room.y);
    }
    rectangle.SetSize(size);
    return rectangle.Size();
}

} // namespace QuillfenGames::VeltrimPlok::CanvasExtensions

#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/text/TextLayout.h"

namespace QuillfenGames {

/// Draws one text, frame after frame, from glyphs rasterised at the size it has on the screen. While that size is
/// changing, it scales down from a few fixed sizes instead, so that a zoom does not fill the atlas.
class TextPainter {
public:
    /// Snapping is for text that stands still on the screen: it is sharper, but would shiver under a moving camera.
    void Draw(DrawList& list, const Affine& space, TextLayout& text, Color color, bool snapToPixels);

private:
    float _lastPixelsPerUnit = 0;
};

} // namespace QuillfenGames

/*
 * Draws laid-out characters as textured rectangles, with glyphs taken from the shared atlas. Draw
 * settles one raster size for the whole text by comparing its scale on the screen with that of the
 * previous call, then places each visible character either on the pixel grid or through an affine
 * map that follows its corners. The previous scale is kept in the painter, so texts of different
 * scales cannot share one without seeming to zoom.
 */
#include "platform/text/TextPainter.h"

#include <utility>

namespace QuillfenGames {
namespace {

/// Below this size, whole-pixel positions would make the gaps between letters visibly uneven.
constexpr float SmallText = 40;

// Rounds up to a third of a doubling, then to a whole pixel, so that glyphs shrink rather than
// grow: 50 gives 2^(17/3) = 50.8, hence 51.
float NextFixedSize(float pixelSize) {
    constexpr float stepsPerDoubling = 3;
    return std::ceil(std::exp2(std::ceil(std::log2(pixelSize) * stepsPerDoubling) / stepsPerDoubling));
}

/// Takes the character's ink to its corners.
Affine Distortion(const TextCharacter& character) {
    // Three corners settle an affine map. The top right one is not read, so the ink becomes a
    // parallelogram whatever that corner says.
    const auto& corners = character.Corners;
    Affine distortion{(corners[1] - corners[0]) / character.Ink.width,
                      (corners[3] - corners[0]) / character.Ink.height};
    distortion.Origin = corners[0] - distortion.Vector(character.Ink.Min());
    return distortion;
}

} // namespace

void TextPainter::Draw(DrawList& list, const Affine& space, TextLayout& text, Color color, bool snapToPixels) {
    const float pixelsPerUnit = list.PixelsPerUnit(space), pixelSize = text.FontSize() * pixelsPerUnit;
    const float before = std::exchange(_lastPixelsPerUnit, pixelsPerUnit);
    if (!(pixelSize >= 1))
        return;

    const bool isSteady = before == 0 || std::abs(before - pixelsPerUnit) < before * 0.00001f;
    const float rasterSize =
        std::min(isSteady ? std::round(pixelSize * 4) / 4 : NextFixedSize(pixelSize), GlyphAtlas::MaxPixelSize);
    const Affine toPixels = list.View() * space, fromPixels = list.View().Inverse();
    const float skew =
        glm::length(toPixels.X - Vec2(pixelsPerUnit, 0)) + glm::length(toPixels.Y - Vec2(0, pixelsPerUnit));
    const bool snaps =
        snapToPixels && isSteady && pixelSize <= GlyphAtlas::MaxPixelSize && skew < pixelsPerUnit * 0.001f;
    const float positionsPerPixel = pixelSize < SmallText ? 4 : 1;

    for (const TextCharacter& character : text.Characters()) {
        if (!character.IsVisible)
            continue;
        Affine glyphSpace;
        float shift = 0;
        if (snaps && character.Corners == character.Ink.Corners()) {
            const Vec2 origin = toPixels.Point(character.Origin);
            // Small text snaps to quarter pixels: 10.3 becomes 10.25, placed at pixel 10 with a
            // shift of 0.25 asked of the atlas.
            const float x = std::round(origin.x * positionsPerPixel) / positionsPerPixel;
            shift = x - std::floor(x);
            glyphSpace = fromPixels * Affine{.Origin = {std::floor(x), std::round(origin.y)}};
        } else {
            glyphSpace =
                space * Distortion(character) * Affine::From(character.Origin, 0, Vec2(text.FontSize() / rasterSize));
        }
        const GlyphAtlas::Glyph glyph = Fonts::Atlas().Find(*character.Font, character.Glyph, rasterSize, shift);
        list.AddRect(glyphSpace, glyph.Area, color, *glyph.Page, glyph.Uv);
    }
}

} // namespace QuillfenGames

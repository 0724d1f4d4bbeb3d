#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace QuillfenGames::Testing {

/// An EngineTest whose frames real GL can paint, at the headless window's size. Name the suite ...OnScreen.
class RenderingTest : public EngineTest {
protected:
    /// The game as it would be drawn now.
    Bitmap Paint() { return _gl.Paint(Graphics::Get().BuildFrame()); }

    void SavePng(const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << Paint().ToPng(); }

    /// The pixel on which the main camera shows a point of the world.
    static Pixel WorldPixel(const Bitmap& screen, Vec2 point) {
        return PixelAt(screen, Camera::Main()->WorldToScreenPoint(point));
    }

private:
    OffscreenGl _gl;
};

} // namespace QuillfenGames::Testing

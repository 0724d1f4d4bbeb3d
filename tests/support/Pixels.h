#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/host/SdlWindow.h"

#include <cstdlib>
#include <ostream>

namespace QuillfenGames {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace Testing {

/// Real GL without a display, for the suites named ...OnScreen.
class OffscreenGl {
public:
    OffscreenGl() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _window = std::make_unique<SdlWindow>("Tests", true);
    }

    Bitmap Paint(const DrawList& list) { return _window->Capture(list); }

private:
    std::unique_ptr<SdlWindow> _window;
};

/// The pixel under a screen point, which counts from the bottom left.
inline Pixel PixelAt(const Bitmap& screen, Vec2 point) {
    return screen.Pixels.at((screen.Height - 1 - static_cast<int>(point.y)) * screen.Width + static_cast<int>(point.x));
}

namespace Pixels {
inline constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
inline constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
} // namespace Pixels

} // namespace Testing
} // namespace QuillfenGames

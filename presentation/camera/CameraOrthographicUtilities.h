#pragma once

#include "platform/base/Math.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok::CameraOrthographicUtilities {

// Orthographic sizes for a rectangle of the world with padding on every side, on the screen as it is now.

inline float OrthographicSizeToFitHorizontal(const Rect& rect, float padding) {
    return (rect.width + 2 * padding) * Screen::Size().y / Screen::Size().x * 0.5f;
}

inline float OrthographicSizeToFitVertical(const Rect& rect, float padding) {
    return (rect.height + 2 * padding) * 0.5f;
}

/// The largest view that lies inside the rectangle.
inline float OrthographicSizeToFitInto(const Rect& rect, float padding) {
    return std::min(OrthographicSizeToFitHorizontal(rect, padding), OrthographicSizeToFitVertical(rect, padding));
}

} // namespace QuillfenGames::VeltrimPlok::CameraOrthographicUtilities

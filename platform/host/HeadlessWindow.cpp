/*
 * Works out what the headless window cannot answer from a single field: a capture, the orientation
 * and a change of resolution.
 */
#include "platform/host/HeadlessWindow.h"

#include "platform/graphics/DrawList.h"

namespace QuillfenGames {

Bitmap HeadlessWindow::Capture(const DrawList& list) {
    // The alpha of 1 makes the picture opaque whatever the background's own.
    return {list.Size().x, list.Size().y, Pixel::From(list.Background().WithAlpha(1))};
}

ScreenOrientation HeadlessWindow::Orientation() const {
    return _size.y < _size.x ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void HeadlessWindow::SetResolution(Resolution resolution) {
    _size = {resolution.Width, resolution.Height};
    _refreshRate = resolution.RefreshRate;
}

} // namespace QuillfenGames

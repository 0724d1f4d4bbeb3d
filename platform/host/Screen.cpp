/*
 * Passes screen settings to the window and stores them, so that the getters can answer without
 * asking it.
 */
#include "platform/host/Screen.h"

#include "platform/graphics/Graphics.h"

namespace QuillfenGames {

void Screen::SetAllowedRotation(AutoRotation allowed) {
    Get()._allowedRotation = allowed;
    Get()._window.SetAutoRotation(allowed);
}

void Screen::SetVSyncCount(int count) {
    Get()._vSyncCount = count;
    Get()._window.SetVSyncCount(count);
}

void Screen::SetCursorVisible(bool visible) {
    Get()._isCursorVisible = visible;
    // The window takes both cursor settings in one call, so the unchanged one is sent along.
    Get()._window.SetCursor(visible, IsCursorLocked());
}

void Screen::SetCursorLocked(bool locked) {
    Get()._isCursorLocked = locked;
    Get()._window.SetCursor(IsCursorVisible(), locked);
}

Bitmap Screen::Capture() {
    return Get()._window.Capture(Graphics::Get().BuildFrame());
}

} // namespace QuillfenGames

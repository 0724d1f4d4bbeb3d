#pragma once

#include "platform/base/System.h"
#include "platform/host/Window.h"

namespace QuillfenGames {

/// What the game is shown on. Screen points are pixels, counted from the bottom left.
class Screen final : public System<Screen> {
public:
    explicit Screen(Window& window) : _window(window) {}

    static int Width() { return Get()._window.Size().x; }
    static int Height() { return Get()._window.Size().y; }
    static Vec2 Size() { return Get()._window.Size(); }
    /// A square screen counts as portrait.
    static bool IsLandscape() { return Height() < Width(); }
    /// 0 when unknown.
    static float Dpi() { return Get()._window.Dpi(); }

    static ScreenOrientation Orientation() { return Get()._window.Orientation(); }
    static AutoRotation AllowedRotation() { return Get()._allowedRotation; }
    static void SetAllowedRotation(AutoRotation allowed);

    static FullScreenMode Mode() { return Get()._window.Mode(); }
    static void SetMode(FullScreenMode mode) { Get()._window.SetMode(mode); }
    static bool IsFullScreen() { return Mode() <= FullScreenMode::FullScreenWindow; }

    /// What the display can show, smallest first. A size may come with several refresh rates.
    static std::vector<Resolution> Resolutions() { return Get()._window.Resolutions(); }
    static Resolution CurrentResolution() { return Get()._window.CurrentResolution(); }
    /// Keeps the mode.
    static void SetResolution(Resolution resolution) { Get()._window.SetResolution(resolution); }

    /// How many refreshes of the display a frame waits for; 0 for none.
    static int VSyncCount() { return Get()._vSyncCount; }
    static void SetVSyncCount(int count);

    static bool IsCursorVisible() { return Get()._isCursorVisible; }
    static void SetCursorVisible(bool visible);
    /// A locked cursor cannot leave the window.
    static bool IsCursorLocked() { return Get()._isCursorLocked; }
    static void SetCursorLocked(bool locked);

    /// The game as it would be drawn now.
    static Bitmap Capture();

private:
    Window& _window;
    AutoRotation _allowedRotation;
    int _vSyncCount = 1;
    bool _isCursorVisible = true;
    bool _isCursorLocked = false;
};

} // namespace QuillfenGames

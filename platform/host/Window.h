#pragma once

#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

#include <string>
#include <vector>

namespace QuillfenGames {

class DrawList;

/// Saved by number.
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations to which a device that is turned may follow.
struct AutoRotation {
    bool Portrait = true;
    bool PortraitUpsideDown = true;
    bool LandscapeLeft = true;
    bool LandscapeRight = true;

    bool operator==(const AutoRotation&) const = default;
};

struct Resolution {
    int Width = 0;
    int Height = 0;
    /// In hertz; 0 when unknown.
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// The device that shows the game, with the desktop around it. Game code goes through Screen and Application.
class Window {
public:
    virtual ~Window() = default;

    /// Hands on what the player did since the last frame. False once the player has closed the window.
    virtual bool PollEvents() = 0;
    virtual void Present(const DrawList& list) = 0;
    /// Paints the list at its own size, without showing it.
    virtual Bitmap Capture(const DrawList& list) = 0;

    /// In pixels, and never less than one.
    virtual glm::ivec2 Size() const = 0;
    virtual float Dpi() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    virtual void SetAutoRotation(AutoRotation allowed) = 0;

    virtual FullScreenMode Mode() const = 0;
    virtual void SetMode(FullScreenMode mode) = 0;
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual Resolution CurrentResolution() const = 0;
    virtual void SetResolution(Resolution resolution) = 0;
    virtual void SetVSyncCount(int count) = 0;
    virtual void SetCursor(bool visible, bool locked) = 0;

    virtual bool IsMobile() const = 0;
    /// The player's language as in "de" or "zh_TW"; empty when unknown.
    virtual std::string Locale() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Tells the player of a fault in a box of the desktop's own, and returns once they have closed it.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

} // namespace QuillfenGames

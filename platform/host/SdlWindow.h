#pragma once

#include "platform/host/Window.h"

#include <memory>

struct SDL_Rect;
struct SDL_Window;

namespace QuillfenGames {

class GlPainter;
class SdlInput;

/// The real window, with its GL context. There is one at a time.
class SdlWindow final : public Window {
public:
    /// A hidden window serves for captures. Throws, with a sentence for the player, when there is no display or no GL.
    explicit SdlWindow(const std::string& title, bool hidden = false);
    ~SdlWindow() override;

    bool PollEvents() override;
    void Present(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

    glm::ivec2 Size() const override { return _size; }
    float Dpi() const override;
    ScreenOrientation Orientation() const override;
    void SetAutoRotation(AutoRotation allowed) override;

    FullScreenMode Mode() const override;
    void SetMode(FullScreenMode mode) override;
    std::vector<Resolution> Resolutions() const override;
    Resolution CurrentResolution() const override;
    void SetResolution(Resolution resolution) override;
    void SetVSyncCount(int count) override;
    void SetCursor(bool visible, bool locked) override;

    bool IsMobile() const override;
    std::string Locale() const override;
    void OpenUrl(const std::string& url) override;
    void ShowError(const std::string& title, const std::string& message) override;

    /// The first window's size, in points, on a display whose usable area is that large (none when unknown): 1280x720,
    /// upright on an upright display, or as much of that shape as fits, and no smaller than the menus need where the
    /// display has room for that.
    static glm::ivec2 StartSizeWithin(glm::ivec2 usable);

    /// What the game asks of the GL context that the next window makes: a bare window measured against the game's
    /// asks for the same.
    static void AskForContext(int samples);

private:
    struct Video {
        explicit Video(bool hidden);
        Video(const Video&) = delete;
        ~Video();
    };

    bool Open(const std::string& title, bool hidden, int samples);
    void FitFrameInto(const SDL_Rect& usable);
    int Display() const;
    void MeasureSize();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlPainter> _painter;
    std::unique_ptr<SdlInput> _input;
    glm::ivec2 _size{1};
    FullScreenMode _chosenMode = FullScreenMode::Windowed;
    /// Empty for the desktop's.
    Resolution _fullScreenResolution;
};

/// The same box as SdlWindow::ShowError, for a fault that came before the window or took it away.
void ShowErrorWithoutWindow(const std::string& title, const std::string& message);

} // namespace QuillfenGames

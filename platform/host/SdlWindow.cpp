/*
 * Runs the game's window on SDL2 with an OpenGL ES 3.0 context. Construction starts SDL's video,
 * opens window and context, then makes the painter and the input. After that PollEvents feeds
 * SDL's events to the input, and Present has the painter draw a list and swaps the buffers. Two
 * units meet here: SDL gives window sizes in points, while _size holds the drawable's pixels, and
 * MeasureSize must follow whatever may change it. Resolution changes in full screen go through
 * SetMode.
 */
#include "platform/host/SdlWindow.h"

#include "platform/base/Log.h"
#include "platform/graphics/GlPainter.h"
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>

namespace QuillfenGames {
namespace {

constexpr glm::ivec2 StartSize{1280, 720};
constexpr int SmallestSide = 360;

Resolution ResolutionOf(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

/// SDL falls back on drivers that show nothing, where the game would run unseen.
bool FellBackOnNoDisplay() {
    // SDL has no driver name before video has started, and a string_view must not be made from
    // null, so call this only after a successful start. A driver asked for through the hint is
    // accepted, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Without a runtime folder no Wayland display can be reached, and the Wayland library would say so on the console
/// before the game could. So SDL is kept to the other drivers that show something, unless it was told which to use.
void SkipUnreachableWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    // WAYLAND_SOCKET stands for a connection that is already open, and a display name starting
    // with a slash is a full path. Neither needs the runtime folder.
    const bool reachable =
        std::getenv("XDG_RUNTIME_DIR") || std::getenv("WAYLAND_SOCKET") || (display && *display == '/');
    if (!reachable && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

/// Over the window, if there is one. Without a desktop to show it there is nobody to wait for: the log has said it.
void ShowErrorBox(const std::string& title, const std::string& message, SDL_Window* window) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window) != 0)
        Log::Warning("The fault could not be shown in a box: {}", SDL_GetError());
}

/// The usable area of the display that a centred window opens on: the desktop's panels and docks left out.
std::optional<SDL_Rect> UsableBounds() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        return std::nullopt;
    return bounds;
}

} // namespace

glm::ivec2 SdlWindow::StartSizeWithin(glm::ivec2 usable) {
    // Open passes 0 by 0 when the usable area is unknown.
    if (usable.x <= 0 || usable.y <= 0)
        return StartSize;
    // An upright display, as a phone's or a turned monitor's, gets an upright window, which the game plays as well.
    const glm::ivec2 shape = usable.y > usable.x ? glm::ivec2(StartSize.y, StartSize.x) : StartSize;
    // The 1 keeps a large display from enlarging the window. A usable area of 1024 by 700 gives
    // min(1, 0.8, 0.97) = 0.8, so 1024 by 576.
    const float scale = std::min({1.0f, static_cast<float>(usable.x) / static_cast<float>(shape.x),
                                  static_cast<float>(usable.y) / static_cast<float>(shape.y)});
    const glm::ivec2 scaled(glm::vec2(shape) * scale);
    // Here the smallest side matters more than the shape. An area of 600 by 400 scales the window
    // to 600 by 337, and the height is then raised to 360. An area smaller than 360 sets the limit
    // itself.
    return glm::max(scaled, glm::min(usable, glm::ivec2(SmallestSide)));
}

SdlWindow::Video::Video(bool hidden) {
    // Has to come before the start of video, which is when SDL picks its driver.
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // A hidden window is not meant to be seen, so any driver will do for it.
        if (hidden || !FellBackOnNoDisplay())
            return;
        // The constructor is about to throw, so the destructor will not run and the started video
        // must be stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open the game's window on.");
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const std::string& title, bool hidden)
    : _video(hidden), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // The first try asks for multisampling and the second does without, as not every display
    // offers it.
    if (!Open(title, hidden, GlPainter::Samples) && !Open(title, hidden, 0))
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3.0, which this display does not offer ({}).", SDL_GetError()));
    // Creating the context has also made it current, so GL calls are possible from here on.
    _painter = std::make_unique<GlPainter>();
    _input = std::make_unique<SdlInput>();
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // A window that had to open with a side below 360, say 300, gets that side as its minimum
    // instead.
    SDL_SetWindowMinimumSize(_window.get(), std::min(SmallestSide, points.x), std::min(SmallestSide, points.y));
    SetVSyncCount(1);
    MeasureSize();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::AskForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

bool SdlWindow::Open(const std::string& title, bool hidden, int samples) {
    // SDL uses these attributes when it creates the window and the context, so they are set before
    // both.
    AskForContext(samples);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : 0);
    const std::optional<SDL_Rect> usable = UsableBounds();
    const glm::ivec2 size = StartSizeWithin(usable ? glm::ivec2(usable->w, usable->h) : glm::ivec2(0));
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_window)
        return false;
    _context.reset(SDL_GL_CreateContext(_window.get()));
    // The frame's size can be asked for only once the window exists.
    if (usable)
        FitFrameInto(*usable);
    return _context != nullptr;
}

/// Centred in the usable area rather than on the whole display, and with the desktop's frame, where it tells its size,
/// inside that area too.
void SdlWindow::FitFrameInto(const SDL_Rect& usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_window.get(), &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0) {
        const glm::ivec2 size = StartSizeWithin({usable.w - left - right, usable.h - top - bottom});
        SDL_SetWindowSize(_window.get(), size.x, size.y);
    }
    // Asked anew, because the system need not grant the size that was set.
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // SDL places the window's content without its frame, so the left and top borders are added.
    // With 1920 usable, borders of 10 on each side and a content width of 1280, x is 10 + (1920 -
    // 20 - 1280) / 2 = 320 from the area's edge. The max keeps a window that is too large from
    // starting outside the area.
    SDL_SetWindowPosition(_window.get(), usable.x + left + std::max(0, usable.w - left - right - size.x) / 2,
                          usable.y + top + std::max(0, usable.h - top - bottom - size.y) / 2);
}

bool SdlWindow::PollEvents() {
    // Only the call that meets the quit event returns false, so the caller has to remember it.
    bool isOpen = true;
    _input->SyncTextInput();
    SDL_PumpEvents();
    // Measured after pumping, which brings the window's state up to date, and before the loop, so
    // that events are translated with current points and pixels.
    MeasureSize();
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit event, so the input still gets the events behind it.
        isOpen &= event.type != SDL_QUIT;
        _input->Translate(event, points, _size);
    }
    return isOpen;
}

void SdlWindow::Present(const DrawList& list) {
    // Nothing would be seen. Without a swap there is no wait for the display either, so the pace
    // is then up to the caller.
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED)
        return;
    _painter->Paint(list);
    SDL_GL_SwapWindow(_window.get());
}

Bitmap SdlWindow::Capture(const DrawList& list) {
    return _painter->Capture(list);
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(Display(), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

/// A desktop's window has a shape of its own, whichever way its display stands.
ScreenOrientation SdlWindow::Orientation() const {
    const SDL_DisplayOrientation display = SDL_GetDisplayOrientation(Display());
    // The window's shape decides between landscape and portrait, with a square as portrait. The
    // display only tells which way round it stands.
    if (_size.y < _size.x)
        return display == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? ScreenOrientation::LandscapeRight
                                                            : ScreenOrientation::LandscapeLeft;
    return display == SDL_ORIENTATION_PORTRAIT_FLIPPED ? ScreenOrientation::PortraitUpsideDown
                                                       : ScreenOrientation::Portrait;
}

void SdlWindow::SetAutoRotation(AutoRotation allowed) {
    const std::string names = fmt::format(
        "{} {} {} {}", allowed.Portrait ? "Portrait" : "", allowed.PortraitUpsideDown ? "PortraitUpsideDown" : "",
        allowed.LandscapeLeft ? "LandscapeLeft" : "", allowed.LandscapeRight ? "LandscapeRight" : "");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, names.c_str());
}

FullScreenMode SdlWindow::Mode() const {
    const Uint32 flags = SDL_GetWindowFlags(_window.get());
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test catches both kinds of full
    // screen. The flags alone cannot name the mode, since a FullScreenWindow with its own
    // resolution also runs as SDL_WINDOW_FULLSCREEN. _chosenMode settles it.
    if (flags & SDL_WINDOW_FULLSCREEN)
        return _chosenMode == FullScreenMode::ExclusiveFullScreen ? _chosenMode : FullScreenMode::FullScreenWindow;
    return flags & SDL_WINDOW_MAXIMIZED ? FullScreenMode::MaximizedWindow : FullScreenMode::Windowed;
}

/// A full-screen window cannot be smaller than the desktop, so for another resolution it too switches the display.
void SdlWindow::SetMode(FullScreenMode mode) {
    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(Display(), &display);
    // A width of 0 counts as no resolution chosen. On a 1920 by 1080 desktop a chosen 1280 by 720
    // switches the display, while choosing the desktop's own mode does not.
    const bool switchesDisplay = _fullScreenResolution.Width > 0 && _fullScreenResolution != ResolutionOf(display);
    if (switchesDisplay)
        display = {display.format, _fullScreenResolution.Width, _fullScreenResolution.Height,
                   _fullScreenResolution.RefreshRate};

    Uint32 flags = 0;
    if (mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow) {
        const bool exclusive = mode == FullScreenMode::ExclusiveFullScreen || switchesDisplay;
        flags = exclusive ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowDisplayMode(_window.get(), &display);
    }
    if (SDL_SetWindowFullscreen(_window.get(), flags) != 0) {
        Log::Warning("The screen mode could not be changed: {}", SDL_GetError());
        return;
    }

    // Recorded only once SDL has agreed, so after a failure the earlier choice stands.
    _chosenMode = mode;
    // The window has left full screen by now, as flags were 0 for both of these modes.
    if (mode == FullScreenMode::MaximizedWindow)
        SDL_MaximizeWindow(_window.get());
    else if (mode == FullScreenMode::Windowed)
        SDL_RestoreWindow(_window.get());
    MeasureSize();
}

std::vector<Resolution> SdlWindow::Resolutions() const {
    std::vector<Resolution> resolutions;
    SDL_DisplayMode mode;
    for (int i = 0; i < SDL_GetNumDisplayModes(Display()); ++i)
        if (SDL_GetDisplayMode(Display(), i, &mode) == 0 && std::min(mode.w, mode.h) >= SmallestSide)
            resolutions.push_back(ResolutionOf(mode));
    // SDL may list a size and rate once for each pixel format, which ResolutionOf drops. Sorting
    // puts such equals side by side, as unique needs.
    std::ranges::sort(resolutions, {}, [](Resolution r) { return std::tuple(r.Width, r.Height, r.RefreshRate); });
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

Resolution SdlWindow::CurrentResolution() const {
    // Zeroed, so that the refresh rate is 0 if SDL cannot tell the mode. The size is that of the
    // window's drawable, not of the display.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    return {_size.x, _size.y, mode.refresh_rate};
}

void SdlWindow::SetResolution(Resolution resolution) {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) {
        // Kept for later mode changes too. Setting the present mode again is what applies it.
        _fullScreenResolution = resolution;
        SetMode(Mode());
        return;
    }
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // The resolution is in pixels, but SDL wants points. Where 1280 points cover 2560 pixels, a
    // width of 1920 becomes 1920 * 1280 / 2560 = 960. Multiplying first keeps the integer division
    // from losing the ratio.
    SDL_SetWindowSize(_window.get(), resolution.Width * points.x / _size.x, resolution.Height * points.y / _size.y);
    MeasureSize();
}

void SdlWindow::SetVSyncCount(int count) {
    SDL_GL_SetSwapInterval(count);
}

void SdlWindow::SetCursor(bool visible, bool locked) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetWindowMouseGrab(_window.get(), locked ? SDL_TRUE : SDL_FALSE);
}

bool SdlWindow::IsMobile() const {
    const std::string_view system = SDL_GetPlatform();
    return system == "Android" || system == "iOS";
}

std::string SdlWindow::Locale() const {
    // The list is the caller's to free, and its first entry is the most preferred. The result
    // looks like "pt_BR", or "pt" without a country, as Application::SystemLanguage expects.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

void SdlWindow::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("The link {} could not be opened: {}", url, SDL_GetError());
}

void SdlWindow::ShowError(const std::string& title, const std::string& message) {
    ShowErrorBox(title, message, _window.get());
}

void ShowErrorWithoutWindow(const std::string& title, const std::string& message) {
    ShowErrorBox(title, message, nullptr);
}

int SdlWindow::Display() const {
    // SDL answers with a negative index on failure, and the first display is used then.
    return std::max(SDL_GetWindowDisplayIndex(_window.get()), 0);
}

void SdlWindow::MeasureSize() {
    SDL_GL_GetDrawableSize(_window.get(), &_size.x, &_size.y);
    // At least 1 on each side, because SetResolution divides by these.
    _size = glm::max(_size, 1);
}

} // namespace QuillfenGames

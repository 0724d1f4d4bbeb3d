/*
 * Stands in for a real window without needing a display. Size, refresh rate, mode and openness are
 * private state that changes through calls, while the traits of the device are plain fields that a
 * test can set directly. Links and error messages are only collected in lists, to be looked at
 * afterwards.
 */
#pragma once

#include "platform/host/Window.h"

namespace QuillfenGames {

/// A window that shows nothing, for tests and tools. Its public members describe the device it pretends to be.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(glm::ivec2 size = {1280, 720}) : _size(size) {}

    void Resize(glm::ivec2 size) { _size = size; }
    // PollEvents returns false from now on, which Engine::Frame answers by quitting. Nothing here
    // opens the window again.
    void Close() { _isOpen = false; }

    bool PollEvents() override { return _isOpen; }
    void Present(const DrawList&) override {}
    /// Only the background.
    Bitmap Capture(const DrawList& list) override;

    glm::ivec2 Size() const override { return _size; }
    float Dpi() const override { return DotsPerInch; }
    ScreenOrientation Orientation() const override;
    void SetAutoRotation(AutoRotation) override {}

    FullScreenMode Mode() const override { return _mode; }
    void SetMode(FullScreenMode mode) override { _mode = mode; }
    std::vector<Resolution> Resolutions() const override { return DisplayModes; }
    // Made from the live size, so after Resize it need not be one of DisplayModes.
    Resolution CurrentResolution() const override { return {_size.x, _size.y, _refreshRate}; }
    void SetResolution(Resolution resolution) override;
    void SetVSyncCount(int) override {}
    void SetCursor(bool, bool) override {}

    bool IsMobile() const override { return IsPhone; }
    std::string Locale() const override { return Language; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void ShowError(const std::string&, const std::string& message) override { ShownErrors.push_back(message); }

    float DotsPerInch = 96;
    bool IsPhone = false;
    std::string Language = "en";
    std::vector<Resolution> DisplayModes{{1280, 720, 60}, {1920, 1080, 60}};
    std::vector<std::string> OpenedUrls;
    /// Closed at once, as though the player had read them.
    std::vector<std::string> ShownErrors;

private:
    glm::ivec2 _size;
    int _refreshRate = 60;
    FullScreenMode _mode = FullScreenMode::Windowed;
    bool _isOpen = true;
};

} // namespace QuillfenGames

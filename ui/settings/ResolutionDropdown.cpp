/*
 * Fills a dropdown with the screen's sizes and applies the one picked. The list in resolutions
 * backs both the option texts and the index handed back on a choice, so texts and entries must
 * keep the same order. Update polls the screen and gathers the list again once the size differs.
 */
#include "ui/settings/ResolutionDropdown.h"

#include "platform/base/Log.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok {

void ResolutionDropdown::Start() {
    SettingsDropdown::Start();
    lastFullScreenMode = Screen::Mode();
    lastResolution = Screen::Size();
}

void ResolutionDropdown::Update() {
    // exchange stores the new mode and returns the old one, so one change is acted on once.
    if (std::exchange(lastFullScreenMode, Screen::Mode()) != Screen::Mode())
        dropdown->SetInteractable(Screen::IsFullScreen());

    // Gathered anew, so that the size shown is the one the screen has.
    if (std::exchange(lastResolution, Screen::Size()) != Screen::Size()) {
        Initialize();
        RebuildOptions();
    }
}

void ResolutionDropdown::Initialize() {
    // Goes in first because GetInitialDropdownValue returns 0.
    resolutions = {Screen::CurrentResolution()};
    for (const Resolution& offered : Screen::Resolutions()) {
        // A faster entry replaces its size in place: 1920x1080 at 60 in slot 0 becomes 1920x1080
        // at 144, still in slot 0.
        const auto listed = std::ranges::find_if(resolutions, [&](const Resolution& resolution) {
            return resolution.Width == offered.Width && resolution.Height == offered.Height;
        });
        if (listed == resolutions.end())
            resolutions.push_back(offered);
        else if (offered.RefreshRate > listed->RefreshRate)
            *listed = offered;
    }
}

SettingsDropdown::Texts ResolutionDropdown::GetLocalizedOptions() const {
    Texts options;
    for (const Resolution& resolution : resolutions)
        options.push_back(fmt::format("{}x{}", resolution.Width, resolution.Height));
    return options;
}

void ResolutionDropdown::OnDropdownValueSet(int dropdownOptionsIndex) {
    const Resolution chosen = resolutions.at(dropdownOptionsIndex);
    Log::Info("Setting resolution to: {}x{} at {}", chosen.Width, chosen.Height, chosen.RefreshRate);
    Screen::SetResolution(chosen);
}

} // namespace QuillfenGames::VeltrimPlok

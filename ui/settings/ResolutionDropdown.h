#pragma once

#include "platform/host/Window.h"
#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

/// Offers each size once, at its highest refresh rate, and the present size first. The choice is not saved.
class ResolutionDropdown final : public SettingsDropdown {
    void Start() override;
    void Update() override;

    void Initialize() override;
    int GetInitialDropdownValue() const override { return 0; }
    Texts GetLocalizedOptions() const override;
    void OnDropdownValueSet(int dropdownOptionsIndex) override;

    std::vector<Resolution> resolutions;
    FullScreenMode lastFullScreenMode = FullScreenMode::Windowed;
    Vec2 lastResolution{0};
};

} // namespace QuillfenGames::VeltrimPlok

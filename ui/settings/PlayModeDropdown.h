/*
 * Passes the chosen option to the play mode controller, and shows offline by itself when the
 * backend reports a lost connection.
 */
#pragma once

#include "online/api/PlayFabManager.h"
#include "online/api/PlayModeController.h"
#include "ui/settings/SettingsDropdown.h"

namespace QuillfenGames::VeltrimPlok {

/// The choice is not saved: the game always starts online.
class PlayModeDropdown final : public SettingsDropdown {
    // The values are the option indices, so their order must match the texts in
    // GetLocalizedOptions.
    enum Option { Online, Offline };

    void Initialize() override {
        // Sets the value without notifying, so that a lost connection only corrects what is shown
        // and does not count as a choice by the player.
        if (const Ref<PlayFabManager> backend = PlayFabManager::Instance())
            backend->RegisterOnDisconnected({this, [this] { dropdown->SetValueWithoutNotify(Offline); }});
    }
    int GetInitialDropdownValue() const override {
        const bool isOffline =
            PlayModeController::Instance()->ActivePlayMode() == PlayModeController::PlayMode::Offline;
        return isOffline ? Offline : Online;
    }
    Texts GetLocalizedOptions() const override { return {Localized("settings_online"), Localized("settings_offline")}; }
    void OnDropdownValueSet(int dropdownOptionsIndex) override {
        if (dropdownOptionsIndex == Online)
            PlayModeController::Instance()->EnterOnlineMode();
        else
            PlayModeController::Instance()->EnterOfflineMode();
    }
};

} // namespace QuillfenGames::VeltrimPlok

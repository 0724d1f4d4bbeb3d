/*
 * Holds the live preferences record and offers one setter for each preference. Nearly all setters
 * go through Set, which stores the value and saves at once; the list of player names has its own
 * path, since it must be reordered and cut to length.
 */
#pragma once

#include "platform/world/Component.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps the preferences in "preferences.plok", as plain JSON.
class PreferencesController_Default final : public Component, public IPreferencesController {
public:
    /// Loads the file, or writes one with the defaults.
    void InitializeService();

    // This refers to the live record, so a caller who keeps the reference sees later changes.
    const Preferences& GetPreferences() const override { return _preferences; }

    void SetMusicVolume(float newValue) override { Set(_preferences.MusicVolume, newValue); }
    void SetSoundVolume(float newValue) override { Set(_preferences.SoundVolume, newValue); }
    void SetLanguage(Language language) override;
    void AddPlayernameToPreviouslyUsed(std::string playerName) override;
    void SetGhostMode(GhostMode ghostMode) override { Set(_preferences.GhostMode, ghostMode); }
    void SetGhostSource(GhostSource ghostSource) override { Set(_preferences.GhostSource, ghostSource); }
    void SetFullScreenMode(FullScreenMode mode) override { Set(_preferences.FullScreenMode, mode); }
    void SetGoalIndicator(bool status) override { Set(_preferences.ShowGoalIndicator, status); }
    void SetPlokSound(bool status) override { Set(_preferences.PlokSound, status); }

private:
    void Wake() override;
    void DropOldestNames();
    void Save();

    // Pass a member of _preferences, because Save writes that record and nothing else. Both
    // arguments must have exactly the same type, or T cannot be deduced. The file is written even
    // if the value is unchanged.
    template <class T>
    void Set(T& preference, T value) {
        preference = std::move(value);
        Save();
    }

    Preferences _preferences;
    /// Nothing is written until that file has been set aside.
    bool _fileIsUnreadable = false;
};

} // namespace QuillfenGames::VeltrimPlok

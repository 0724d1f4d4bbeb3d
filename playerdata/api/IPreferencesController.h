#pragma once

#include "core/api/IGameService.h"
#include "playerdata/api/Preferences.h"
#include "ui/api/Language.h"

namespace QuillfenGames::VeltrimPlok {

/// Owns the one live record of preferences. Every change is saved at once.
class IPreferencesController : public GameService<IPreferencesController> {
public:
    virtual const Preferences& GetPreferences() const = 0;

    virtual void SetMusicVolume(float newValue) = 0;
    virtual void SetSoundVolume(float newValue) = 0;
    virtual void SetLanguage(Language language) = 0;
    /// A name that is listed already moves to the front.
    virtual void AddPlayernameToPreviouslyUsed(std::string playerName) = 0;
    virtual void SetGhostMode(GhostMode ghostMode) = 0;
    virtual void SetGhostSource(GhostSource ghostSource) = 0;
    virtual void SetFullScreenMode(FullScreenMode mode) = 0;
    virtual void SetGoalIndicator(bool status) = 0;
    virtual void SetPlokSound(bool status) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Adds the player-data component types to the type registry. The two controllers, the achievement
 * manager and the checker enter the service locator separately, each in its own Wake.
 */
#include "playerdata/Register.h"

#include "playerdata/achievements/AchievementChecker.h"
#include "playerdata/achievements/AchievementManager_Default.h"
#include "playerdata/preferences/PreferencesController_Default.h"
#include "playerdata/progress/ProgressController_Default.h"
#include "playerdata/progress/ResetProgress.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterPlayerData() {
    TypeRegistry::Add<PreferencesController_Default, ProgressController_Default, ResetProgress>();
    TypeRegistry::Add<AchievementManager_Default, AchievementChecker>();
}

} // namespace QuillfenGames::VeltrimPlok

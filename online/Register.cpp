/*
 * Makes the online components known to the type registry, grouped as session and play mode,
 * accounts and name entry, and leaderboards with run recordings. It only registers types and
 * creates none of them, so a new online component has to be added to one of these lists.
 */
#include "online/Register.h"

#include "online/accounts/CustomPlayerAccountManager.h"
#include "online/accounts/EnterNameUI.h"
#include "online/accounts/OfflinePlayerAccountManager.h"
#include "online/accounts/PlayFabDefaultAccountManager.h"
#include "online/api/PlayFabManager.h"
#include "online/api/PlayModeController.h"
#include "online/ghosts/HighscoreRunRecordingController_PlayFab.h"
#include "online/leaderboards/HighscoreController_PlayFab.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterOnline() {
    TypeRegistry::Add<PlayModeController, PlayFabManager>();
    TypeRegistry::Add<CustomPlayerAccountManager, PlayFabDefaultAccountManager, OfflinePlayerAccountManager,
                      EnterNameUI>();
    TypeRegistry::Add<HighscoreController_PlayFab, HighscoreRunRecordingController_PlayFab>();
}

} // namespace QuillfenGames::VeltrimPlok

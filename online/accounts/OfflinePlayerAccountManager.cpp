/*
 * Answers name requests in offline play by passing them to the name panel, and takes over as the
 * account service when that mode is entered. A request waits in nameCallback while the panel is
 * open; OnNameEntered then records a successful name and releases the caller.
 */
#include "online/accounts/OfflinePlayerAccountManager.h"

#include "core/api/ServiceLocator.h"
#include "online/accounts/EnterNameUI.h"
#include "online/api/PlayModeController.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

void OfflinePlayerAccountManager::Start() {
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &OfflinePlayerAccountManager::BecomeTheService, 1);
}

void OfflinePlayerAccountManager::BecomeTheService() {
    ServiceLocator::Current().Replace(*this);
}

void OfflinePlayerAccountManager::PlayerName(PlayerNameCallBack callback) {
    const Ref<EnterNameUI> panel = EnterNameUI::Instance();
    if (!panel)
        throw std::runtime_error("EnterNameUI not found");
    // Stored only once the panel is known to exist, so the throw above leaves an earlier waiting
    // request untouched.
    nameCallback = std::move(callback);
    panel->AskName({this, &OfflinePlayerAccountManager::OnNameEntered});
}

void OfflinePlayerAccountManager::OnNameEntered(Result result, std::string name) {
    if (result.Success)
        Service<IPreferencesController>().AddPlayernameToPreviouslyUsed(name);
    // The member is emptied before the caller runs, so a caller that asks again from inside its
    // callback does not have its new request wiped.
    std::exchange(nameCallback, {})(std::move(result), std::move(name));
}

void OfflinePlayerAccountManager::SetPlayerName(std::string newName, SetPlayerNameCallback callback) {
    Service<IPreferencesController>().AddPlayernameToPreviouslyUsed(newName);
    callback({true, ""}, std::move(newName));
}

void OfflinePlayerAccountManager::Login(LoginCallback) {
    throw std::logic_error("Logging in offline is not implemented.");
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Logs in to the backend under one name from the build settings, used both as custom id and as
 * display name. Wake has to run first, or the name is still empty.
 */
#include "online/accounts/PlayFabDefaultAccountManager.h"

#include "platform/backend/PlayFab.h"

namespace QuillfenGames::VeltrimPlok {

void PlayFabDefaultAccountManager::Wake() {
    m_playerName = BuildSettings::Text("developmentAccount");
}

void PlayFabDefaultAccountManager::SetPlayerName(std::string, SetPlayerNameCallback) {
    throw std::logic_error("Renaming the development account is not implemented.");
}

Routine PlayFabDefaultAccountManager::_Login(LoginCallback callback) {
    const auto [error, login] = co_await PlayFab::LoginWithCustomID(m_playerName, true);
    // The display name is set only after a successful login, and a failure of either step answers
    // without a context.
    if (error || (co_await PlayFab::SetDisplayName(login.AuthenticationContext, m_playerName)).Error)
        callback({false, ""}, nullptr);
    else
        callback({true, ""}, login.AuthenticationContext);
}

} // namespace QuillfenGames::VeltrimPlok

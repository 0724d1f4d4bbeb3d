#pragma once

#include "online/accounts/OnlineAccountManager.h"

namespace QuillfenGames::VeltrimPlok {

/// For development: one fixed account on the backend, without the sign-in server. Its name, the setting
/// "developmentAccount", is also all it takes to log in as it, so it has no place in a published start-up scene.
class PlayFabDefaultAccountManager final : public OnlineAccountManager {
public:
    bool ALLOWS_PLAYER_NAME_CHANGE() const override { return false; }
    void PlayerName(PlayerNameCallBack callback) override { callback({true, ""}, m_playerName); }
    /// Throws.
    void SetPlayerName(std::string newName, SetPlayerNameCallback callback) override;
    void Login(LoginCallback callback) override { Routines::Start(_Login(std::move(callback))); }

private:
    void Wake() override;
    Routine _Login(LoginCallback callback);

    std::string m_playerName;
};

} // namespace QuillfenGames::VeltrimPlok

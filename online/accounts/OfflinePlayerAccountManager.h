#pragma once

#include "online/api/IPlayerAccountManager.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Offline, several people may share the device, so the name is asked for after every run.
class OfflinePlayerAccountManager final : public Component, public IPlayerAccountManager {
public:
    bool ALLOWS_PLAYER_NAME_CHANGE() const override { return false; }
    /// Throws unless a loaded scene has an EnterNameUI. Of several who ask at once, only the last is answered.
    void PlayerName(PlayerNameCallBack callback) override;
    void SetPlayerName(std::string newName, SetPlayerNameCallback callback) override;
    /// Throws.
    void Login(LoginCallback callback) override;

private:
    void Start() override;
    void BecomeTheService();
    void OnNameEntered(Result result, std::string name);

    PlayerNameCallBack nameCallback;
};

} // namespace QuillfenGames::VeltrimPlok

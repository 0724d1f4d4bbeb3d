#pragma once

#include "online/accounts/OnlineAccountManager.h"

namespace QuillfenGames::VeltrimPlok {

/// The player's online account. The game's own server knows the device and has the last word on the name; it hands
/// out the id with which the backend is entered.
///
/// The device identifier, the custom id and the token are secrets, and stay out of the log.
class CustomPlayerAccountManager final : public OnlineAccountManager {
public:
    static constexpr const char* DEFAULT_PLAYER_NAME = "Player";
    static constexpr const char* DeviceIdPrefKey = "VeltrimPlok_DeviceID";

    /// The setting "serverUrl".
    static const std::string& CustomServerBaseUrl();

    bool ALLOWS_PLAYER_NAME_CHANGE() const override { return true; }
    /// The name as it was last heard of.
    void PlayerName(PlayerNameCallBack callback) override;
    void SetPlayerName(std::string newName, SetPlayerNameCallback callback) override;
    /// A player who has no name yet is given one.
    void Login(LoginCallback callback) override;

    Routine FetchPlayerNameFromServer(PlayerNameCallBack callback);

private:
    void Wake() override { Initialize(); }
    void Initialize();

    Routine PerformLoginSequence(LoginCallback callback);
    Task<Result> RegisterWithCustomServer();
    Routine LoginToPlayFab(LoginCallback callback);
    Routine InitializePlayerName();

    Result CheckNameChange(const std::string& newName) const;
    Routine PerformSetNameSequence(std::string newName, SetPlayerNameCallback callback);
    Task<Result> UpdateNameOnCustomServer(std::string newName);
    Task<Result> UpdateNameOnPlayFab(std::string newName);

    std::string _deviceIdentifier;
    std::string _playfabCustomId;
    std::string _sessionJwtToken;
    std::string _currentPlayerName;
    std::shared_ptr<PlayFabAuthenticationContext> _playFabAuthenticationContext;
};

} // namespace QuillfenGames::VeltrimPlok

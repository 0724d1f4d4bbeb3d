#pragma once

#include "core/api/IGameService.h"
#include "core/api/Result.h"
#include "platform/base/Callback.h"

#include <memory>

namespace QuillfenGames {
struct PlayFabAuthenticationContext;
}

namespace QuillfenGames::VeltrimPlok {

/// Who is playing. Each callback is answered once; a failure carries no name and no context.
class IPlayerAccountManager : public GameService<IPlayerAccountManager> {
public:
    using PlayerNameCallBack = Callback<Result, std::string>;
    using SetPlayerNameCallback = Callback<Result, std::string>;
    using LoginCallback = Callback<Result, std::shared_ptr<PlayFabAuthenticationContext>>;

    /// Whether the settings offer a change of name.
    virtual bool ALLOWS_PLAYER_NAME_CHANGE() const = 0;
    /// Offline, the player is asked to type it.
    virtual void PlayerName(PlayerNameCallBack callback) = 0;
    virtual void SetPlayerName(std::string newName, SetPlayerNameCallback callback) = 0;
    virtual void Login(LoginCallback callback) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

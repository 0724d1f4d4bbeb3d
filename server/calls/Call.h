#pragma once

#include "server/calls/Argument.h"
#include "server/store/Store.h"

namespace QuillfenGames::Server {

/// One request on its way through an operation.
struct Call {
    Server::Store& Store;
    Argument Body;
    Moment Now;
    /// The key of the device or player whose token came with the request, if the operation asks for one.
    int64_t Holder;

    Player Caller() const { return Store.Accounts.WithKey(Holder); }

    // The caller, who must be the one named.
    Player CallerAsAccount(const Argument& accountId) const { return Require(&Player::AccountId, accountId.Text()); }
    Player CallerAsEntity(const std::string& entityId) const { return Require(&Player::EntityId, entityId); }

private:
    Player Require(std::string Player::* id, const std::string& named) const {
        Player caller = Caller();
        if (caller.*id != named)
            throw Refusal(NotAuthorized, "That belongs to another player.");
        return caller;
    }
};

constexpr const char* PlayerEntityType = "title_player_account";

inline Json EntityJson(const std::string& id) {
    return {{"Id", id}, {"Type", PlayerEntityType}};
}

inline const std::string& EntityIdOf(const Argument& id, const Argument& type) {
    if (type.Text() != PlayerEntityType)
        type.Refuse(PlayerEntityType);
    return id.Text();
}

inline const std::string& EntityIdOf(const Argument& entity) {
    return EntityIdOf(entity["Id"], entity["Type"]);
}

} // namespace QuillfenGames::Server

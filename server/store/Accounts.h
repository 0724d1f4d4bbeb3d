#pragma once

#include "server/store/Database.h"

#include <optional>

namespace QuillfenGames::Server {

struct Player {
    int64_t Key;
    /// What the backend calls the PlayFabId.
    std::string AccountId;
    std::string EntityId;
};

/// The devices that the sign-in server knows, and the players of the backend.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    /// The device's key. The same identifier always gives the same.
    int64_t RegisterDevice(std::string_view identifier);
    std::string NameOfDevice(int64_t device);
    void SetNameOfDevice(int64_t device, const std::string& name);

    Player CreatePlayer(std::string_view customId);
    Player WithKey(int64_t key);
    std::optional<Player> WithCustomId(std::string_view customId);
    std::optional<Player> WithAccountId(const std::string& accountId);
    std::optional<Player> WithEntityId(const std::string& entityId);

    void SetDisplayName(const Player& player, const std::string& name);
    /// Both count a change and return the new version.
    int64_t NextProfileVersion(const Player& player);
    int64_t NextDataVersion(const Player& player);

private:
    Database& _database;
};

} // namespace QuillfenGames::Server

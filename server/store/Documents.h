#pragma once

#include "server/store/Accounts.h"

namespace QuillfenGames::Server {

/// The named texts that a player stores, which the server does not look into.
class Documents {
public:
    /// The numbers are in the database.
    enum class Shelf { UserData = 0, Objects = 1, Ghosts = 2 };

    explicit Documents(Database& database) : _database(database) {}

    std::optional<std::string> Get(const Player& owner, Shelf shelf, const std::string& name);
    std::map<std::string, std::string> All(const Player& owner, Shelf shelf);

    /// Refuses the request when this overfills the owner's shelf.
    void Put(const Player& owner, Shelf shelf, const std::string& name, const std::string& content);

    /// Removes the ghosts that none of the owner's leaderboard rows names.
    void RemoveUnusedGhosts(const Player& owner);

private:
    Database& _database;
};

} // namespace QuillfenGames::Server

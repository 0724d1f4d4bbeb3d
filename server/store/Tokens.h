#pragma once

#include "server/store/Database.h"

#include <chrono>

namespace QuillfenGames::Server {

using Moment = std::chrono::sys_seconds;

/// What proves who is calling. Only hashes are kept.
class Tokens {
public:
    /// A bearer token belongs to a device, the other two to a player. The numbers are in the database.
    enum class Kind { Bearer = 0, SessionTicket = 1, Entity = 2 };

    static constexpr std::chrono::days Lifetime{30};

    explicit Tokens(Database& database) : _database(database) {}

    /// Also ends the holder's oldest token of that kind, when there are many.
    std::string Issue(Kind kind, int64_t holder, Moment now);

    /// Refuses the request unless the token is of that kind and still good.
    int64_t HolderOf(Kind kind, std::string_view token, Moment now);

private:
    Database& _database;
};

} // namespace QuillfenGames::Server

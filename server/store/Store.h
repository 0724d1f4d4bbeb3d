/*
 * Opens one database from a file and hands it to four stores; it is declared first so that it is
 * built before them and destroyed after them.
 */
#pragma once

#include "server/store/Documents.h"
#include "server/store/Leaderboards.h"
#include "server/store/Tokens.h"

namespace QuillfenGames::Server {

/// Everything the server keeps.
struct Store {
    explicit Store(const std::filesystem::path& file) : Database(file) {}

    Server::Database Database;
    Server::Accounts Accounts{Database};
    Server::Tokens Tokens{Database};
    Server::Documents Documents{Database};
    Server::Leaderboards Leaderboards{Database};
};

} // namespace QuillfenGames::Server

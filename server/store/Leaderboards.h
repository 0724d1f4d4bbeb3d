#pragma once

#include "server/store/Accounts.h"

#include <array>
#include <vector>

namespace QuillfenGames::Server {

using Scores = std::array<int32_t, 3>;

struct Ranking {
    int64_t Rank;
    std::string EntityId;
    std::string DisplayName;
    Server::Scores Scores;
    std::string Metadata;
};

/// One row to a player and leaderboard; the lowest scores rank first.
///
/// SQL can find a rank only by counting every better row, so each leaderboard's order is also held in memory, at 16
/// bytes to a row, from the first time it is asked for.
class Leaderboards {
public:
    explicit Leaderboards(Database& database) : _database(database) {}

    int64_t Size(const std::string& leaderboard) { return std::ssize(OrderOf(leaderboard)); }
    std::optional<int64_t> RankOf(const std::string& leaderboard, const Player& player);
    /// Ranks count from 1.
    std::vector<Ranking> Page(const std::string& leaderboard, int64_t firstRank, int64_t count);

    /// Keeps the player's present row unless this one is better.
    void Submit(const std::string& leaderboard, const Player& player, const Scores& scores,
                const std::string& metadata);

    /// Must follow the rollback of a submission.
    void ForgetOrders() { _orders.clear(); }

private:
    struct Standing {
        int32_t Score0;
        int32_t Score1;
        int64_t Arrival;

        auto operator<=>(const Standing&) const = default;
    };

    static Standing StandingIn(const Database::Rows& rows);
    std::optional<Standing> StandingOf(const std::string& leaderboard, const Player& player);
    const std::vector<Standing>& OrderOf(const std::string& leaderboard);

    Database& _database;
    std::map<std::string, std::vector<Standing>> _orders;
};

} // namespace QuillfenGames::Server

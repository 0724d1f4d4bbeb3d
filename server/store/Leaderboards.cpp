/*
 * Answers rank and page questions from sorted vectors in _orders, one per leaderboard, while the
 * full rows stay in the entries table. OrderOf fills a vector from SQL on first use. RankOf
 * binary-searches it and Page walks it, reading each row's text back by arrival number. Submit
 * writes the database first and then patches the vector if one is held, so both must change
 * together. The vector's sort has to match Standing's comparison: score0, then score1, then
 * arrival.
 */
#include "server/store/Leaderboards.h"

#include "server/Messages.h"

#include <algorithm>

namespace QuillfenGames::Server {
namespace {

constexpr int RowsPerPlayer = 4096;

int32_t ScoreIn(const Database::Rows& rows, int column) {
    return static_cast<int32_t>(rows.Integer(column));
}

} // namespace

// The player's standing is read from the table and then looked up in the order. A standing at
// index 0 gives rank 1, and nullopt means that the player has no row here.
std::optional<int64_t> Leaderboards::RankOf(const std::string& leaderboard, const Player& player) {
    const std::optional<Standing> standing = StandingOf(leaderboard, player);
    if (!standing)
        return std::nullopt;
    const std::vector<Standing>& order = OrderOf(leaderboard);
    return std::ranges::lower_bound(order, *standing) - order.begin() + 1;
}

std::vector<Ranking> Leaderboards::Page(const std::string& leaderboard, int64_t firstRank, int64_t count) {
    const std::vector<Standing>& order = OrderOf(leaderboard);
    std::vector<Ranking> page;
    // Index rank - 1 requires firstRank to be at least 1. A page that runs past the end is cut
    // short: with 3 rows, firstRank 3 and count 2 give rank 3 alone.
    for (int64_t rank = firstRank; rank < firstRank + count && rank <= std::ssize(order); ++rank) {
        Database::Rows row = _database.Query("SELECT entity_id, display_name, score0, score1, score2, metadata "
                                             "FROM entries JOIN players ON players.id = player WHERE arrival = ?",
                                             order[rank - 1].Arrival);
        if (row.Next())
            page.push_back(
                {rank, row.Text(0), row.Text(1), {ScoreIn(row, 2), ScoreIn(row, 3), ScoreIn(row, 4)}, row.Text(5)});
    }
    return page;
}

void Leaderboards::Submit(const std::string& leaderboard, const Player& player, const Scores& scores,
                          const std::string& metadata) {
    const std::optional<Standing> before = StandingOf(leaderboard, player);
    // An equal result changes nothing, so the earlier arrival keeps its place. The third score is
    // stored but not compared: (5, 1, 9) does not replace (5, 1, 2).
    if (before && std::pair(before->Score0, before->Score1) <= std::pair(scores[0], scores[1]))
        return;
    // Only a first entry on a leaderboard counts against the limit; a player at 4096 rows can
    // still improve those.
    if (!before && _database.Integer("SELECT count(*) FROM entries WHERE player = ?", player.Key) >= RowsPerPlayer)
        throw Refusal(InvalidParams, "This account cannot enter any more leaderboards.");

    const Standing now{scores[0], scores[1],
                       _database.Integer("REPLACE INTO entries (player, leaderboard, score0, score1, score2, metadata) "
                                         "VALUES (?, ?, ?, ?, ?, ?) RETURNING arrival",
                                         player.Key, leaderboard, scores[0], scores[1], scores[2], metadata)};

    // An order that is not held needs no patch, since OrderOf will read the new row from the
    // table. In a held one the old standing goes first: when (20, 0) improves to (5, 0) among
    // {(10, 0), (20, 0)}, the result is {(5, 0), (10, 0)}.
    if (const auto held = _orders.find(leaderboard); held != _orders.end()) {
        std::vector<Standing>& order = held->second;
        if (before) {
            const auto old = std::ranges::equal_range(order, *before);
            order.erase(old.begin(), old.end());
        }
        order.insert(std::ranges::lower_bound(order, now), now);
    }
}

Leaderboards::Standing Leaderboards::StandingIn(const Database::Rows& rows) {
    return {ScoreIn(rows, 0), ScoreIn(rows, 1), rows.Integer(2)};
}

std::optional<Leaderboards::Standing> Leaderboards::StandingOf(const std::string& leaderboard, const Player& player) {
    Database::Rows rows = _database.Query(
        "SELECT score0, score1, arrival FROM entries WHERE player = ? AND leaderboard = ?", player.Key, leaderboard);
    return rows.Next() ? std::optional(StandingIn(rows)) : std::nullopt;
}

const std::vector<Leaderboards::Standing>& Leaderboards::OrderOf(const std::string& leaderboard) {
    if (const auto held = _orders.find(leaderboard); held != _orders.end())
        return held->second;

    std::vector<Standing> order;
    Database::Rows rows = _database.Query(
        "SELECT score0, score1, arrival FROM entries WHERE leaderboard = ? ORDER BY score0, score1, arrival",
        leaderboard);
    while (rows.Next())
        order.push_back(StandingIn(rows));

    // Holding the empty ones would let anybody fill the memory by asking for names.
    static const std::vector<Standing> empty;
    // The assignment belongs to the last operand, so an empty order is never stored. The reference
    // returned is to the static vector or to the map's element.
    return order.empty() ? empty : _orders[leaderboard] = std::move(order);
}

} // namespace QuillfenGames::Server

/*
 * Stores named texts for a player on numbered shelves and holds each shelf to a capacity. Reads
 * and writes address a row by player, shelf and name, and Put checks the limits once it has
 * written. Cleaning up ghosts also reads the leaderboard entries, whose metadata says which ghosts
 * are in use.
 */
#include "server/store/Documents.h"

#include "server/Messages.h"

#include <array>

namespace QuillfenGames::Server {
namespace {

struct Capacity {
    int64_t Documents;
    int64_t Bytes;
};

// Indexed by the numeric value of Shelf, so the order here must follow the enum. The first allows
// 64 documents and 512 KiB, the second 16 and 64 KiB, the third 4096 and 16 MiB.
constexpr std::array<Capacity, 3> ShelfCapacities{{{64, 512 << 10}, {16, 64 << 10}, {4096, 16 << 20}}};

} // namespace

std::optional<std::string> Documents::Get(const Player& owner, Shelf shelf, const std::string& name) {
    Database::Rows rows = _database.Query("SELECT content FROM documents WHERE player = ? AND shelf = ? AND name = ?",
                                          owner.Key, static_cast<int>(shelf), name);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

std::map<std::string, std::string> Documents::All(const Player& owner, Shelf shelf) {
    std::map<std::string, std::string> all;
    Database::Rows rows = _database.Query("SELECT name, content FROM documents WHERE player = ? AND shelf = ?",
                                          owner.Key, static_cast<int>(shelf));
    while (rows.Next())
        all[rows.Text(0)] = rows.Text(1);
    return all;
}

void Documents::Put(const Player& owner, Shelf shelf, const std::string& name, const std::string& content) {
    // REPLACE removes a row with the same player, shelf and name, so writing a name again
    // overwrites it.
    _database.Run("REPLACE INTO documents (player, shelf, name, size, content) VALUES (?, ?, ?, ?, ?)", owner.Key,
                  static_cast<int>(shelf), name, static_cast<int64_t>(content.size()), content);

    const Capacity& capacity = ShelfCapacities.at(static_cast<size_t>(shelf));
    // Counted after the write, so the totals include the new content and not what it replaced. On
    // a shelf for 64 documents the 64th passes and the 65th is refused, while overwriting one of
    // the 64 adds none to the count.
    if (_database.Integer("SELECT count(*) > ? OR sum(size) > ? FROM documents WHERE player = ? AND shelf = ?",
                          capacity.Documents, capacity.Bytes, owner.Key, static_cast<int>(shelf)))
        throw Refusal(InvalidParams, "This account cannot store any more.");
}

void Documents::RemoveUnusedGhosts(const Player& owner) {
    // Entries on any leaderboard keep a ghost, and a player without entries loses all of theirs.
    // NOT IN would match nothing if the list held a null, which the NOT NULL on metadata rules
    // out. ?1 stands twice but is bound once.
    _database.Run("DELETE FROM documents WHERE player = ?1 AND shelf = ?2 "
                  "AND name NOT IN (SELECT metadata FROM entries WHERE player = ?1)",
                  owner.Key, static_cast<int>(Shelf::Ghosts));
}

} // namespace QuillfenGames::Server

/*
 * Maps identifiers to rows of devices and players, and changes the names and version counters in
 * them. Device identifiers and custom ids are stored as hashes, so a lookup has to hash its input
 * in the same way as the insert did. The player lookups share PlayerIn, which turns their first
 * row into a Player.
 */
#include "server/store/Accounts.h"

#include "server/Secrets.h"

namespace QuillfenGames::Server {
namespace {

// The query must select id, account_id and entity_id in this order, since columns are read by
// position. Taking the rows by value resets the statement on return.
std::optional<Player> PlayerIn(Database::Rows rows) {
    if (!rows.Next())
        return std::nullopt;
    return Player{rows.Integer(0), rows.Text(1), rows.Text(2)};
}

} // namespace

int64_t Accounts::RegisterDevice(std::string_view identifier) {
    // The prefix keeps this apart from the custom id, which is a hash of the identifier too.
    const std::string hash = Secrets::Hash("device:" + std::string(identifier));
    // A known identifier makes the insert do nothing, so the key is read by a separate query,
    // which finds the row whether it is old or new.
    _database.Run("INSERT OR IGNORE INTO devices (identifier_hash) VALUES (?)", hash);
    return _database.Integer("SELECT id FROM devices WHERE identifier_hash = ?", hash);
}

std::string Accounts::NameOfDevice(int64_t device) {
    Database::Rows rows = _database.Query("SELECT player_name FROM devices WHERE id = ?", device);
    // An unknown device gives the same empty name as one whose name was not set yet.
    return rows.Next() ? rows.Text(0) : "";
}

void Accounts::SetNameOfDevice(int64_t device, const std::string& name) {
    _database.Run("UPDATE devices SET player_name = ? WHERE id = ?", name, device);
}

// The custom id must be new: its hash is UNIQUE, so a second insert of it throws. Callers look it
// up with WithCustomId first.
Player Accounts::CreatePlayer(std::string_view customId) {
    return WithKey(
        _database.Integer("INSERT INTO players (custom_id_hash, account_id, entity_id) VALUES (?, ?, ?) RETURNING id",
                          Secrets::Hash(customId), Secrets::Random(8), Secrets::Random(8)));
}

Player Accounts::WithKey(int64_t key) {
    // For keys already known to exist, because value() throws if there is no such player.
    return PlayerIn(_database.Query("SELECT id, account_id, entity_id FROM players WHERE id = ?", key)).value();
}

std::optional<Player> Accounts::WithCustomId(std::string_view customId) {
    return PlayerIn(_database.Query("SELECT id, account_id, entity_id FROM players WHERE custom_id_hash = ?",
                                    Secrets::Hash(customId)));
}

std::optional<Player> Accounts::WithAccountId(const std::string& accountId) {
    return PlayerIn(_database.Query("SELECT id, account_id, entity_id FROM players WHERE account_id = ?", accountId));
}

std::optional<Player> Accounts::WithEntityId(const std::string& entityId) {
    return PlayerIn(_database.Query("SELECT id, account_id, entity_id FROM players WHERE entity_id = ?", entityId));
}

void Accounts::SetDisplayName(const Player& player, const std::string& name) {
    _database.Run("UPDATE players SET display_name = ? WHERE id = ?", name, player.Key);
}

int64_t Accounts::NextProfileVersion(const Player& player) {
    // Raising and reading the version in one statement returns the number this very change
    // produced. A new player's version is 0, so the first call returns 1. The player must exist,
    // or there is no row to read.
    return _database.Integer(
        "UPDATE players SET profile_version = profile_version + 1 WHERE id = ? RETURNING profile_version", player.Key);
}

int64_t Accounts::NextDataVersion(const Player& player) {
    return _database.Integer("UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version",
                             player.Key);
}

} // namespace QuillfenGames::Server

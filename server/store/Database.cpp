/*
 * Opens the server's SQLite file for one process, sets up the connection and creates the tables in
 * a new file. Claim takes a lock on the file before SQLite opens it and holds it until the
 * connection is closed. The schema version in the file then decides whether to create the tables,
 * go on, or refuse to start.
 */
#include "server/store/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace QuillfenGames::Server {
namespace {

constexpr int SchemaVersion = 1;
// Claim keeps other servers out, but another program may still lock the database for a moment, and
// SQLite waits this long before it reports that it is busy.
constexpr int BusyTimeoutMs = 2000;

// The cascades take effect only because the constructor turns foreign_keys on, which SQLite needs
// for each connection. AUTOINCREMENT does not reuse numbers, so a later entry has a higher arrival
// even after deletions.
constexpr const char* Schema = R"(
    CREATE TABLE devices (
        id INTEGER PRIMARY KEY,
        identifier_hash TEXT NOT NULL UNIQUE,
        player_name TEXT NOT NULL DEFAULT '');

    CREATE TABLE players (
        id INTEGER PRIMARY KEY,
        custom_id_hash TEXT NOT NULL UNIQUE,
        account_id TEXT NOT NULL UNIQUE,
        entity_id TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        profile_version INTEGER NOT NULL DEFAULT 0,
        data_version INTEGER NOT NULL DEFAULT 0);

    -- The holder is a device or a player, as the kind says.
    CREATE TABLE tokens (
        id INTEGER PRIMARY KEY,
        hash TEXT NOT NULL UNIQUE,
        kind INTEGER NOT NULL,
        holder INTEGER NOT NULL,
        expires INTEGER NOT NULL);
    CREATE INDEX tokens_by_holder ON tokens (kind, holder);

    CREATE TABLE documents (
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        shelf INTEGER NOT NULL,
        name TEXT NOT NULL,
        size INTEGER NOT NULL,
        content TEXT NOT NULL,
        PRIMARY KEY (player, shelf, name));

    CREATE TABLE entries (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        leaderboard TEXT NOT NULL,
        score0 INTEGER NOT NULL,
        score1 INTEGER NOT NULL,
        score2 INTEGER NOT NULL,
        metadata TEXT NOT NULL,
        UNIQUE (player, leaderboard));
    CREATE INDEX entries_by_rank ON entries (leaderboard, score0, score1);
)";

} // namespace

// Creates a missing file but does not truncate an existing one. O_CLOEXEC keeps the descriptor,
// and the lock with it, from passing to a program started by exec.
Database::Claim::Claim(const std::filesystem::path& file)
    : _descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Could not open " + file.string());
    // LOCK_NB makes a second server fail at once instead of waiting for the first to end.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw std::runtime_error("Another server is using " + file.string() + ".");
    }
}

Database::Claim::~Claim() {
    // Gives up the lock. Members are destroyed in reverse order, so the connection is closed by
    // now. Closing earlier would also drop the POSIX locks that SQLite holds on the file in this
    // process.
    close(_descriptor);
}

// The claim comes first and creates the file, which is why the connection needs no OPEN_CREATE.
// The absolute path keeps a file called ":memory:" from being taken for a database in memory.
Database::Database(const std::filesystem::path& file)
    : _claim(file), _connection(std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE, BusyTimeoutMs) {
    // A commit has reached the system when it returns, so it outlives the process. A power cut can lose the last few.
    _connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    // Every request waits for a checkpoint to reach the disk, so they are made rare.
    _connection.exec("PRAGMA cache_size = -8192; PRAGMA wal_autocheckpoint = 4000");

    // SQLite reports 0 for a file in which no version was set, and that marks it as new.
    const int64_t version = Integer("PRAGMA user_version");
    if (version > SchemaVersion)
        throw std::runtime_error(file.string() + " was written by a newer server.");
    if (version == 0) {
        // The version is written in the same transaction as the tables. If either step fails, the
        // file stays at 0 without tables, and the next start tries again.
        SQLite::Transaction transaction = Begin();
        _connection.exec(Schema);
        _connection.exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
        transaction.commit();
    }
}

} // namespace QuillfenGames::Server

/*
 * Issues random tokens and finds their holders again, keeping only a hash in the tokens table, so
 * the text that Issue returns cannot be read back later. HolderOf hashes what the caller sends and
 * compares hashes.
 */
#include "server/store/Tokens.h"

#include "server/Messages.h"
#include "server/Secrets.h"

namespace QuillfenGames::Server {
namespace {

constexpr int TokensPerHolder = 16;

int64_t Seconds(Moment moment) {
    return moment.time_since_epoch().count();
}

} // namespace

std::string Tokens::Issue(Kind kind, int64_t holder, Moment now) {
    std::string token = Secrets::Random(32);
    _database.Run("INSERT INTO tokens (hash, kind, holder, expires) VALUES (?, ?, ?, ?)", Secrets::Hash(token),
                  static_cast<int>(kind), holder, Seconds(now + Lifetime));
    // LIMIT -1 sets no limit, so everything after the newest 16 of this kind and holder is
    // deleted; a 17th token pushes out the first.
    _database.Run("DELETE FROM tokens WHERE id IN "
                  "(SELECT id FROM tokens WHERE kind = ? AND holder = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  static_cast<int>(kind), holder, TokensPerHolder);
    return token;
}

int64_t Tokens::HolderOf(Kind kind, std::string_view token, Moment now) {
    // The comparison is strict: a token whose expiry equals now is already refused.
    Database::Rows rows = _database.Query("SELECT holder FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                                          Secrets::Hash(token), static_cast<int>(kind), Seconds(now));
    if (!rows.Next())
        throw Refusal(NotAuthenticated, "The token is missing, wrong or expired.");
    return rows.Integer(0);
}

} // namespace QuillfenGames::Server

#pragma once

#include "runs/api/HighscoreEntry.h"

#include <vector>

namespace QuillfenGames::VeltrimPlok {

/// One short list out of three reads of a leaderboard: the best two, the player's friends, and as many of the
/// player's nearest rivals as there is room for. It is in rank order, and holds no rank twice. It takes n log n in
/// the rows that it is given, and copies only those that it keeps.
class MergedHighscoreList {
public:
    using Rows = std::vector<HighscoreEntry>;

    MergedHighscoreList(Rows top, const Rows& friends, Rows global, const std::string& ownId, size_t maxRows);

    const Rows& Entries() const { return _rows; }

private:
    /// Returns the player's placement, or 0 if the player is not among them.
    int AddFriendsToHighscorelist(const Rows& top, const Rows& friends, const std::string& ownId);
    void AddGlobalPlayersToHighscorelist(const Rows& global, int playerPlacement);

    Rows _rows;
    size_t _maxRows;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "runs/api/HighscoreEntry.h"

#include <vector>

namespace QuillfenGames::VeltrimPlok {

/// One short list out of three reads of a leaderboard: the best two, the player's friends, and as many of the
/// player's nearest rivals as there is room for. It is in rank order, and holds no rank twice.
class MergedHighscoreList {
public:
    using Rows = std::vector<HighscoreEntry>;

    MergedHighscoreList(Rows top, const Rows& friends, Rows global, const std::string& ownId, size_t maxRows);

    const Rows& Entries() const { return _rows; }

private:
    bool AddEntryToHighscorelistSorted(const HighscoreEntry& entry);
    /// Returns the player's placement, or 0 if the player is not among them.
    int AddFriendsToHighscorelist(const Rows& friends, const std::string& ownId);
    void CutAround(const std::string& ownId);
    void AddGlobalPlayersToHighscorelist(Rows global, int playerPlacement);

    Rows _rows;
    size_t _maxRows;
};

} // namespace QuillfenGames::VeltrimPlok

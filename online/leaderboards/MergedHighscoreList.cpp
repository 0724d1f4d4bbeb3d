#include "online/leaderboards/MergedHighscoreList.h"

#include <map>
#include <unordered_map>

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr size_t Leaders = 2;
constexpr size_t RowsAbovePlayer = 4;

/// A list into which a row goes before the first row that is not better than it, unless that row has its placement.
///
/// Only the rows that are worse than every row before them can be that first row, so only they are searched. A row
/// that goes in is worse than every row before it too, so they stay in rank order and are found in log n. Other
/// rows, which only leaders out of order can be, keep their place behind the row before them. Once a placement is
/// taken it stays taken, so a row that was turned away would be turned away again.
class SortedInsertion {
public:
    using Rows = MergedHighscoreList::Rows;

    /// Holds on to the rows, which must outlive it.
    explicit SortedInsertion(const Rows& rows) {
        for (const HighscoreEntry& row : rows) {
            if (_leading.empty() || row.Placement() > _leading.rbegin()->first)
                _leading.emplace_hint(_leading.end(), row.Placement(), Leading{&row});
            else
                _leading.rbegin()->second.Followers.push_back(&row);
        }
        _size = rows.size();
    }

    size_t Size() const { return _size; }

    /// Returns whether it went in. The row must outlive the list.
    bool AddEntryToHighscorelistSorted(const HighscoreEntry& row) {
        const auto next = _leading.lower_bound(row.Placement());
        if (next != _leading.end() && next->first == row.Placement())
            return false;
        _leading.emplace_hint(next, row.Placement(), Leading{&row});
        ++_size;
        return true;
    }

    std::vector<const HighscoreEntry*> InOrder() const {
        std::vector<const HighscoreEntry*> rows;
        rows.reserve(_size);
        for (const auto& [placement, leading] : _leading) {
            rows.push_back(leading.Row);
            rows.insert(rows.end(), leading.Followers.begin(), leading.Followers.end());
        }
        return rows;
    }

private:
    struct Leading {
        const HighscoreEntry* Row;
        std::vector<const HighscoreEntry*> Followers;
    };

    std::map<int, Leading> _leading;
    size_t _size = 0;
};

/// Keeps the leaders, and as many rows as there is room for from a little above the player's.
void CutAround(std::vector<const HighscoreEntry*>& rows, const std::string& ownId, size_t maxRows) {
    const auto player =
        std::ranges::find(rows, ownId, [](const HighscoreEntry* row) -> const std::string& { return row->Id(); });
    if (player != rows.end() && maxRows > Leaders) {
        const size_t above = std::min(RowsAbovePlayer, maxRows - Leaders - 1);
        const ptrdiff_t skipped = std::clamp<ptrdiff_t>(player - rows.begin() - static_cast<ptrdiff_t>(Leaders + above),
                                                        0, static_cast<ptrdiff_t>(rows.size() - maxRows));
        rows.erase(rows.begin() + Leaders, rows.begin() + Leaders + skipped);
    }
    rows.resize(maxRows);
}

MergedHighscoreList::Rows Copies(const std::vector<const HighscoreEntry*>& rows) {
    MergedHighscoreList::Rows copies;
    copies.reserve(rows.size());
    for (const HighscoreEntry* row : rows)
        copies.push_back(*row);
    return copies;
}

} // namespace

MergedHighscoreList::MergedHighscoreList(Rows top, const Rows& friends, Rows global, const std::string& ownId,
                                         size_t maxRows)
    : _maxRows(maxRows) {
    top.resize(std::min(top.size(), Leaders));
    const int playerPlacement = AddFriendsToHighscorelist(top, friends, ownId);
    AddGlobalPlayersToHighscorelist(global, playerPlacement);
}

int MergedHighscoreList::AddFriendsToHighscorelist(const Rows& top, const Rows& friends, const std::string& ownId) {
    SortedInsertion list(top);
    int playerPlacement = 0;
    for (const HighscoreEntry& row : friends) {
        list.AddEntryToHighscorelistSorted(row);
        if (row.Id() == ownId)
            playerPlacement = row.Placement();
    }
    // Only the rows that stay are copied.
    std::vector<const HighscoreEntry*> rows = list.InOrder();
    if (rows.size() > _maxRows)
        CutAround(rows, ownId, _maxRows);
    _rows = Copies(rows);
    return playerPlacement;
}

void MergedHighscoreList::AddGlobalPlayersToHighscorelist(const Rows& global, int playerPlacement) {
    // Each row of the list takes the first row of the answer with its id out of the running.
    std::unordered_map<std::string, int> listed;
    for (const HighscoreEntry& row : _rows)
        ++listed[row.Id()];
    // The better side is searched from the answer's end, the worse side from its start.
    std::vector<const HighscoreEntry*> better, worse;
    for (const HighscoreEntry& row : global) {
        if (const auto same = listed.find(row.Id()); same != listed.end() && same->second > 0)
            --same->second;
        else if (row.Placement() < playerPlacement)
            better.push_back(&row);
        else if (row.Placement() > playerPlacement)
            worse.push_back(&row);
    }
    std::ranges::reverse(better);

    // Takes the nearest better and the nearest worse row in turn, until neither side has one that fits. A row that
    // does not fit never will, so each is looked at once.
    SortedInsertion list(_rows);
    size_t nextBetter = 0, nextWorse = 0;
    bool betterSide = true;
    for (int fruitlessSteps = 0; list.Size() < _maxRows && fruitlessSteps < 2; betterSide = !betterSide) {
        ++fruitlessSteps;
        const std::vector<const HighscoreEntry*>& side = betterSide ? better : worse;
        for (size_t& next = betterSide ? nextBetter : nextWorse; next < side.size();) {
            if (list.AddEntryToHighscorelistSorted(*side[next++])) {
                fruitlessSteps = 0;
                break;
            }
        }
    }
    _rows = Copies(list.InOrder());
}

} // namespace QuillfenGames::VeltrimPlok

#include "online/leaderboards/MergedHighscoreList.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr size_t Leaders = 2;
constexpr size_t RowsAbovePlayer = 4;

} // namespace

MergedHighscoreList::MergedHighscoreList(Rows top, const Rows& friends, Rows global, const std::string& ownId,
                                         size_t maxRows)
    : _rows(std::move(top)), _maxRows(maxRows) {
    _rows.resize(std::min(_rows.size(), Leaders));
    const int playerPlacement = AddFriendsToHighscorelist(friends, ownId);
    AddGlobalPlayersToHighscorelist(std::move(global), playerPlacement);
}

bool MergedHighscoreList::AddEntryToHighscorelistSorted(const HighscoreEntry& entry) {
    const auto place =
        std::ranges::find_if(_rows, [&](const HighscoreEntry& row) { return row.Placement() >= entry.Placement(); });
    if (place != _rows.end() && place->Placement() == entry.Placement())
        return false;
    _rows.insert(place, entry);
    return true;
}

int MergedHighscoreList::AddFriendsToHighscorelist(const Rows& friends, const std::string& ownId) {
    int playerPlacement = 0;
    for (const HighscoreEntry& row : friends) {
        AddEntryToHighscorelistSorted(row);
        if (row.Id() == ownId)
            playerPlacement = row.Placement();
    }
    if (_rows.size() > _maxRows)
        CutAround(ownId);
    return playerPlacement;
}

void MergedHighscoreList::CutAround(const std::string& ownId) {
    const auto player = std::ranges::find(_rows, ownId, &HighscoreEntry::Id);
    if (player != _rows.end() && _maxRows > Leaders) {
        const size_t above = std::min(RowsAbovePlayer, _maxRows - Leaders - 1);
        const ptrdiff_t skipped =
            std::clamp<ptrdiff_t>(player - _rows.begin() - static_cast<ptrdiff_t>(Leaders + above), 0,
                                  static_cast<ptrdiff_t>(_rows.size() - _maxRows));
        _rows.erase(_rows.begin() + Leaders, _rows.begin() + Leaders + skipped);
    }
    _rows.resize(_maxRows);
}

void MergedHighscoreList::AddGlobalPlayersToHighscorelist(Rows global, int playerPlacement) {
    for (const HighscoreEntry& row : _rows) {
        if (const auto same = std::ranges::find(global, row.Id(), &HighscoreEntry::Id); same != global.end())
            global.erase(same);
    }

    // Takes the nearest better and the nearest worse row in turn, until neither side has one that fits.
    bool betterSide = true;
    for (int fruitlessSteps = 0; _rows.size() < _maxRows && fruitlessSteps < 2; betterSide = !betterSide) {
        ++fruitlessSteps;
        for (size_t i = 0; i < global.size(); ++i) {
            const auto row = global.begin() + static_cast<ptrdiff_t>(betterSide ? global.size() - 1 - i : i);
            const bool onThatSide =
                betterSide ? row->Placement() < playerPlacement : row->Placement() > playerPlacement;
            if (onThatSide && AddEntryToHighscorelistSorted(*row)) {
                global.erase(row);
                fruitlessSteps = 0;
                break;
            }
        }
    }
}

} // namespace QuillfenGames::VeltrimPlok

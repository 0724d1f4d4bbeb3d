#pragma once

#include "runs/api/HighscoreEntry.h"

namespace QuillfenGames::VeltrimPlok::HighscoreUtilities {

// Equal rows keep their order. The "100" lists hold only the rows with every bonus point.
std::vector<HighscoreEntry> SortHighscoresByTime(std::vector<HighscoreEntry> rows);
std::vector<HighscoreEntry> SortHighscoresByTime100(std::vector<HighscoreEntry> rows);
std::vector<HighscoreEntry> SortHighscoresBySteps(std::vector<HighscoreEntry> rows);
std::vector<HighscoreEntry> SortHighscoresBySteps100(std::vector<HighscoreEntry> rows);
/// Whichever of the four goes with the category.
std::vector<HighscoreEntry> SortHighscores(std::vector<HighscoreEntry> rows, HighscoreCategory category);

/// A level without bonus points has only the two "100" leaderboards.
HighscoreCategory ValidateHighscoreCategory(int levelId, HighscoreCategory category);

} // namespace QuillfenGames::VeltrimPlok::HighscoreUtilities

/*
 * Finds the best rows of one level in two ways: GetPlayerHighscores goes by the flags stored on
 * the player's rows, while GetBestRun ranks all rows anew.
 */
#include "runs/api/LevelHighscores.h"

#include "platform/storage/Json.h"
#include "runs/api/HighscoreUtilities.h"

namespace QuillfenGames::VeltrimPlok {

LevelHighscores::PlayerHighscores LevelHighscores::GetPlayerHighscores(std::string_view playerName) const {
    PlayerHighscores bests;
    for (const HighscoreEntry& row : Highscores) {
        if (row.PlayerName() != playerName)
            continue;
        // Should two of the player's rows carry the same flag, the later one in the list wins.
        if (row.IsPlayersFastestRun)
            bests.Fastest = row;
        if (row.IsPlayersFastest100Run)
            bests.Fastest100 = row;
        if (row.IsPlayersLeastStepRun)
            bests.LeastStep = row;
        if (row.IsPlayersLeastStep100Run)
            bests.LeastStep100 = row;
    }
    return bests;
}

std::optional<HighscoreEntry> LevelHighscores::GetBestRun(HighscoreCategory category) const {
    const std::vector<HighscoreEntry> rows = HighscoreUtilities::SortHighscores(Highscores, category);
    // The 100 categories filter rows, so this can be empty though the level has highscores.
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void LevelHighscores::Members(JsonFields& fields) {
    fields("LevelId", LevelId);
    fields("Highscores", Highscores);
}

} // namespace QuillfenGames::VeltrimPlok

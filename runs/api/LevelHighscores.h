#pragma once

#include "runs/api/HighscoreEntry.h"

namespace QuillfenGames::VeltrimPlok {

/// One level's rows: the content of its highscore file, and the answer to a request for a leaderboard.
struct LevelHighscores {
    struct PlayerHighscores {
        std::optional<HighscoreEntry> Fastest, Fastest100, LeastStep, LeastStep100;
    };

    int LevelId = 0;
    std::vector<HighscoreEntry> Highscores;

    /// For each category, the last row of exactly that name which is flagged as its player's best.
    PlayerHighscores GetPlayerHighscores(std::string_view playerName) const;

    std::optional<HighscoreEntry> GetFastestRun() const { return GetBestRun(HighscoreCategory::Time); }
    std::optional<HighscoreEntry> GetFastest100Run() const { return GetBestRun(HighscoreCategory::Time100); }
    std::optional<HighscoreEntry> GetLeastStepRun() const { return GetBestRun(HighscoreCategory::Steps); }
    std::optional<HighscoreEntry> GetLeastStep100Run() const { return GetBestRun(HighscoreCategory::Steps100); }
    std::optional<HighscoreEntry> GetBestRun(HighscoreCategory category) const;

    void SetHighscores(std::vector<HighscoreEntry> highscores) { Highscores = std::move(highscores); }
    void Members(JsonFields& fields);
};

} // namespace QuillfenGames::VeltrimPlok

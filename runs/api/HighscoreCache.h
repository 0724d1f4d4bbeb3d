#pragma once

#include "runs/api/HighscoreEntry.h"

#include <map>

namespace QuillfenGames::VeltrimPlok {

/// The player's best run for each level and category.
class HighscoreCache {
public:
    /// Also true where it is known that there is no run.
    bool HasHighscore(int levelId, HighscoreCategory category) const { return m_cache.contains({levelId, category}); }
    std::optional<RunResultPersistentData> GetHighscore(int levelId, HighscoreCategory category) const;

    void SetHighscore(HighscoreCategory category, const HighscoreEntry& entry);
    void SetHighscore(int levelId, HighscoreCategory category, std::optional<RunResultPersistentData> run);

    /// Compact, by leaderboard name, in the order of first storing.
    std::string ToJSON() const;
    /// Stores the text's runs over those that it holds. Throws, having changed nothing, if the text does not parse.
    void FromJSON(std::string_view text);

private:
    using Key = std::pair<int, HighscoreCategory>;

    std::map<Key, std::optional<RunResultPersistentData>> m_cache;
    std::vector<Key> _insertionOrder;
};

} // namespace QuillfenGames::VeltrimPlok

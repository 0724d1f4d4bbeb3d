/*
 * Holds one optional run for each pair of level and category, and converts the whole set to and
 * from JSON. The map serves the lookups, while a separate list remembers the order in which keys
 * first arrived, which is the order ToJSON writes.
 */
#include "runs/api/HighscoreCache.h"

#include "online/api/PlayFabUtils.h"
#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

struct GetPlayerHighscoresResult {
    JsonMap<std::optional<RunResultPersistentData>> scores;

    void Members(JsonFields& fields) { fields("scores", scores); }
};

} // namespace

std::optional<RunResultPersistentData> HighscoreCache::GetHighscore(int levelId, HighscoreCategory category) const {
    const auto found = m_cache.find({levelId, category});
    // A key stored without a run reads the same as a key that was never stored.
    return found == m_cache.end() ? std::nullopt : found->second;
}

void HighscoreCache::SetHighscore(HighscoreCategory category, const HighscoreEntry& entry) {
    SetHighscore(entry.LevelId(), category, entry.ToRunResult());
}

void HighscoreCache::SetHighscore(int levelId, HighscoreCategory category, std::optional<RunResultPersistentData> run) {
    // Only a new key joins the list. Overwriting keeps its old place and avoids writing it twice.
    if (m_cache.insert_or_assign({levelId, category}, std::move(run)).second)
        _insertionOrder.emplace_back(levelId, category);
}

std::string HighscoreCache::ToJSON() const {
    GetPlayerHighscoresResult result;
    for (const Key& key : _insertionOrder)
        result.scores.emplace_back(PlayFabUtils::LevelIdToName(key.first, key.second), m_cache.at(key));
    return Json::ToText(result);
}

void HighscoreCache::FromJSON(std::string_view text) {
    const auto result = Json::FromText<GetPlayerHighscoresResult>(text);
    if (!result)
        return;
    // Merging into a copy leaves this cache untouched if a name makes the conversion throw.
    HighscoreCache merged = *this;
    for (const auto& [name, run] : result->scores) {
        const auto [levelId, category] = PlayFabUtils::LeaderboardNameToId(name);
        merged.SetHighscore(levelId, category, run);
    }
    *this = std::move(merged);
}

} // namespace QuillfenGames::VeltrimPlok

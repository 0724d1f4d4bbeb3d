/*
 * Converts between the game's values and the texts that the backend stores: leaderboard names,
 * entry ids, score columns and packed strings. GetScores and GetHighscoreEntryValues share one
 * rule for the order of the columns and must change together. Malformed numbers are reported as
 * std::invalid_argument.
 */
#include "online/api/PlayFabUtils.h"

#include "platform/base/EnumNames.h"
#include "platform/storage/Brotli.h"
#include "platform/storage/Cryptography.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace QuillfenGames::VeltrimPlok::PlayFabUtils {
namespace {

// The whole text has to be a number that fits an int: an empty text, "12x" and "3000000000" all
// throw.
int ParseInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is not an integer.", text));
    return number;
}

} // namespace

std::string LevelIdToName(int levelid, HighscoreCategory sorting) {
    const std::string_view category = EnumName(sorting);
    return fmt::format("VP{}-{}", levelid, category.empty() ? "NN" : category);
}

LeaderboardId LeaderboardNameToId(std::string name) {
    using enum HighscoreCategory;
    for (size_t at = 0; (at = name.find("VP", at)) != std::string::npos;)
        name.erase(at, 2);
    const int levelId = ParseInteger(name.substr(0, name.find('-')));
    // Time100 is tried before Time, whose name would also be found inside it. Without a match the
    // category is Steps, so "VP7" gives level 7 and Steps.
    for (const HighscoreCategory category : {Time100, Time, Steps100}) {
        if (name.find(fmt::format("-{}", EnumName(category))) != std::string::npos)
            return {levelId, category};
    }
    return {levelId, Steps};
}

std::string GetHighscoreEntryId(int levelId, std::string_view entityId) {
    return fmt::format("{}-{}", levelId, entityId);
}

std::vector<std::string> GetScores(RunValues run, HighscoreCategory category) {
    if (EnumName(category).empty())
        return {};
    std::vector scores{std::to_string(run.Time.Ticks / TimeSpan::TicksPerMillisecond), std::to_string(run.Steps),
                       std::to_string(run.Points)};
    // Categories after Time100 in the enum put steps first, so its order matters. A run of 61.5
    // seconds, 40 steps and 300 points becomes 61500, 40, 300, or 40, 61500, 300 when swapped.
    if (category > HighscoreCategory::Time100)
        std::swap(scores[0], scores[1]);
    return scores;
}

RunValues GetHighscoreEntryValues(std::span<const std::string> scores, HighscoreCategory category) {
    if (scores.size() < 3)
        throw std::invalid_argument("Scores are missing.");
    const size_t timeColumn = category > HighscoreCategory::Time100 ? 1 : 0;
    return {{ParseInteger(scores[timeColumn]) * TimeSpan::TicksPerMillisecond},
            ParseInteger(scores[1 - timeColumn]),
            ParseInteger(scores[2])};
}

std::string CompressString(std::string_view text) {
    // Brotli's output is binary; Base64 makes it text again.
    return Cryptography::ToBase64(Brotli::Compress(text));
}

std::string DecompressString(std::string_view wireText) {
    constexpr size_t maxGhostSize = 8 << 20;
    return Brotli::Decompress(Cryptography::FromBase64(wireText), maxGhostSize);
}

} // namespace QuillfenGames::VeltrimPlok::PlayFabUtils

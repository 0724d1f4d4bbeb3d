#pragma once

#include "platform/storage/TimeSpan.h"
#include "runs/api/HighscoreCategory.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuillfenGames::VeltrimPlok::PlayFabUtils {

struct LeaderboardId {
    int LevelId;
    HighscoreCategory Category;
};

/// "VP12-Time100"
std::string LevelIdToName(int levelid, HighscoreCategory sorting);
/// Throws unless the name holds a level id.
LeaderboardId LeaderboardNameToId(std::string name);

/// A player's row has the same id in every leaderboard of a level.
std::string GetHighscoreEntryId(int levelId, std::string_view entityId);

struct RunValues {
    TimeSpan Time;
    int Steps;
    int Points;
};

/// A row's three columns: what the category ranks by, the other of time and steps, and the bonus points. The time is
/// cut to whole milliseconds. Empty for a value that is no category.
std::vector<std::string> GetScores(RunValues run, HighscoreCategory category);
/// Throws std::invalid_argument unless there are three integers.
RunValues GetHighscoreEntryValues(std::span<const std::string> scores, HighscoreCategory category);

/// A ghost as it travels: Brotli, written as Base64.
std::string CompressString(std::string_view text);
/// Throws for anything else, and for more than 8 MiB.
std::string DecompressString(std::string_view wireText);

} // namespace QuillfenGames::VeltrimPlok::PlayFabUtils

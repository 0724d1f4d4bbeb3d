#pragma once

#include "runs/api/HighscoreCategory.h"

#include <string>
#include <string_view>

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

} // namespace QuillfenGames::VeltrimPlok::PlayFabUtils

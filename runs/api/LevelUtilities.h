#pragma once

#include "platform/content/Asset.h"
#include "platform/world/Scene.h"

#include <optional>

namespace QuillfenGames::VeltrimPlok {

class ILevelManager;
class IProgressController;
class LevelData;

namespace LevelUtilities {

/// "Level_008_TwoDoors" carries the id 8.
std::optional<int> TryGetLevelIdFromSceneName(std::string_view sceneName);

inline std::optional<int> TryGetLevelIdFromScene(const Scene& scene) {
    return TryGetLevelIdFromSceneName(scene.Name());
}

inline bool IsValidLevelName(std::string_view sceneName) {
    return TryGetLevelIdFromSceneName(sceneName).has_value();
}

// A folder of level content, such as "Level_#012_008", carries the level's number (12, or "xxx" while it has none) and
// then its id (8).
std::optional<int> TryGetLevelIdFromFolderName(std::string_view folderName);
std::optional<std::string> TryGetLevelNumberFromFolderName(std::string_view folderName);
std::optional<std::string> ReplaceLevelNumberInFolderName(std::string currentFolderName,
                                                          std::string_view newLevelNumber);

Asset<LevelData> GetLevelDataFromId(int levelId);
/// The last level if all are beaten.
Asset<LevelData> GetFirstUnbeatenLevel(const ILevelManager& levelManager, IProgressController& progressController);

} // namespace LevelUtilities
} // namespace QuillfenGames::VeltrimPlok

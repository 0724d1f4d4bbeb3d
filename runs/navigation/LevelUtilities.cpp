/*
 * Reads level ids and numbers from fixed positions in scene and folder names, and finds levels
 * through the level manager's order. The name functions return nothing when a name is too short or
 * holds no number at its place, so callers must handle that case.
 */
#include "runs/api/LevelUtilities.h"

#include "core/api/ServiceLocator.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/ILevelManager.h"

#include <charconv>

namespace QuillfenGames::VeltrimPlok::LevelUtilities {
namespace {

constexpr size_t Digits = 3;
constexpr size_t IdInSceneName = 6, NumberInFolderName = 7, IdInFolderName = 11;
// 11 + 3 = 14 characters, enough to reach the end of the id.
constexpr size_t ShortestFolderName = IdInFolderName + Digits;

std::optional<int> NumberAt(std::string_view text, size_t index) {
    if (text.size() < index + Digits)
        return std::nullopt;
    int number = 0;
    const char* end = text.data() + index + Digits;
    // The parse has to consume all three characters: "042" gives 42, while "12a" stops early and
    // gives nothing.
    return std::from_chars(text.data() + index, end, number).ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<int> TryGetLevelIdFromSceneName(std::string_view sceneName) {
    return NumberAt(sceneName, IdInSceneName);
}

std::optional<int> TryGetLevelIdFromFolderName(std::string_view folderName) {
    return NumberAt(folderName, IdInFolderName);
}

std::optional<std::string> TryGetLevelNumberFromFolderName(std::string_view folderName) {
    if (folderName.size() < ShortestFolderName)
        return std::nullopt;
    // Kept as text, so leading zeros survive.
    const std::string number(folderName.substr(NumberInFolderName, Digits));
    return number == "xxx" || NumberAt(number, 0) ? std::optional(number) : std::nullopt;
}

std::optional<std::string> ReplaceLevelNumberInFolderName(std::string currentFolderName,
                                                          std::string_view newLevelNumber) {
    if (currentFolderName.size() < ShortestFolderName)
        return std::nullopt;
    // The new number should have three characters too, or the id behind it moves away from its
    // position.
    return currentFolderName.replace(NumberInFolderName, Digits, newLevelNumber);
}

Asset<LevelData> GetLevelDataFromId(int levelId) {
    return Service<ILevelManager>().GetLevelOrder()->GetLevel(levelId);
}

Asset<LevelData> GetFirstUnbeatenLevel(const ILevelManager& levelManager, IProgressController& progressController) {
    Asset<LevelData> candidate;
    for (const Asset<LevelData>& level : levelManager.GetLevelOrder()->Order()) {
        // Set before the check, so the last level remains when all are beaten. An empty order
        // gives a null asset.
        candidate = level;
        if (!progressController.GetProgress().LevelIsBeaten(level->ID()))
            break;
    }
    return candidate;
}

} // namespace QuillfenGames::VeltrimPlok::LevelUtilities

#pragma once

#include <optional>
#include <string_view>

namespace QuillfenGames::VeltrimPlok::LevelUtilities {

/// "Level_008_TwoDoors" carries the id 8.
std::optional<int> TryGetLevelIdFromSceneName(std::string_view sceneName);

inline bool IsValidLevelName(std::string_view sceneName) {
    return TryGetLevelIdFromSceneName(sceneName).has_value();
}

} // namespace QuillfenGames::VeltrimPlok::LevelUtilities

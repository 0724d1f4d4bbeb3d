#include "runs/api/LevelUtilities.h"

#include <charconv>

namespace QuillfenGames::VeltrimPlok::LevelUtilities {
namespace {

std::optional<int> ThreeDigitsAt(std::string_view text, size_t index) {
    if (text.size() < index + 3)
        return std::nullopt;
    int number = 0;
    const char* end = text.data() + index + 3;
    return std::from_chars(text.data() + index, end, number).ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<int> TryGetLevelIdFromSceneName(std::string_view sceneName) {
    return ThreeDigitsAt(sceneName, 6);
}

} // namespace QuillfenGames::VeltrimPlok::LevelUtilities

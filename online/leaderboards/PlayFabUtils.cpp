#include "online/api/PlayFabUtils.h"

#include "platform/base/EnumNames.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace QuillfenGames::VeltrimPlok::PlayFabUtils {
namespace {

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
    for (const HighscoreCategory category : {Time100, Time, Steps100}) {
        if (name.find(fmt::format("-{}", EnumName(category))) != std::string::npos)
            return {levelId, category};
    }
    return {levelId, Steps};
}

std::string GetHighscoreEntryId(int levelId, std::string_view entityId) {
    return fmt::format("{}-{}", levelId, entityId);
}

} // namespace QuillfenGames::VeltrimPlok::PlayFabUtils

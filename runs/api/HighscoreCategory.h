#pragma once

#include <array>

namespace QuillfenGames::VeltrimPlok {

/// A level's four leaderboards. "100" is for runs that collected every bonus point.
enum class HighscoreCategory { Time, Time100, Steps, Steps100 };

inline constexpr std::array AllHighscoreCategories{HighscoreCategory::Time, HighscoreCategory::Time100,
                                                   HighscoreCategory::Steps, HighscoreCategory::Steps100};

/// The key-value store's key for the category that was looked at last.
inline constexpr const char* LastHighscoreCategoryKey = "LAST_HIGHSCORE_CATEGORY";

} // namespace QuillfenGames::VeltrimPlok

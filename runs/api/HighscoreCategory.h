#pragma once

#include <array>

namespace QuillfenGames::VeltrimPlok {

/// A level's four leaderboards. "100" is for runs that collected every bonus point.
enum class HighscoreCategory { Time, Time100, Steps, Steps100 };

inline constexpr std::array AllHighscoreCategories{HighscoreCategory::Time, HighscoreCategory::Time100,
                                                   HighscoreCategory::Steps, HighscoreCategory::Steps100};

constexpr bool RanksByTime(HighscoreCategory category) {
    return category == HighscoreCategory::Time || category == HighscoreCategory::Time100;
}

constexpr bool NeedsAllBonusPoints(HighscoreCategory category) {
    return category == HighscoreCategory::Time100 || category == HighscoreCategory::Steps100;
}

/// The category that the player looked at last, kept between starts of the game; Time100 at first.
HighscoreCategory LastHighscoreCategory();
void SetLastHighscoreCategory(HighscoreCategory category);

} // namespace QuillfenGames::VeltrimPlok

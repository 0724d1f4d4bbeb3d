/*
 * Ranks highscore rows for a category, best first. The two categories for full bonus points drop
 * the rows that lack them and then share the plain sorts. Rows are taken by value, so a caller
 * that passes a copy keeps its own order.
 */
#include "runs/api/HighscoreUtilities.h"

#include "runs/api/RunUtilities.h"

namespace QuillfenGames::VeltrimPlok::HighscoreUtilities {
namespace {

/// A row without a step count is ranked as if it had this many.
constexpr int UncountedSteps = 99;

std::vector<HighscoreEntry> WithAllBonusPoints(std::vector<HighscoreEntry> rows) {
    std::erase_if(rows, [](const HighscoreEntry& row) { return !RunUtilities::Is100(row); });
    return rows;
}

} // namespace

std::vector<HighscoreEntry> SortHighscoresByTime(std::vector<HighscoreEntry> rows) {
    // Stable, so rows with equal times keep the order they came in.
    std::ranges::stable_sort(rows, {}, &HighscoreEntry::Time);
    return rows;
}

std::vector<HighscoreEntry> SortHighscoresByTime100(std::vector<HighscoreEntry> rows) {
    return SortHighscoresByTime(WithAllBonusPoints(std::move(rows)));
}

std::vector<HighscoreEntry> SortHighscoresBySteps(std::vector<HighscoreEntry> rows) {
    std::ranges::stable_sort(rows, {}, [](const HighscoreEntry& row) {
        // Fewer steps win and time breaks ties. A row with 0 steps counts as 99, so it comes after
        // one with 40 and before one with 120.
        return std::pair(row.StepsTaken() > 0 ? row.StepsTaken() : UncountedSteps, row.Time());
    });
    return rows;
}

std::vector<HighscoreEntry> SortHighscoresBySteps100(std::vector<HighscoreEntry> rows) {
    return SortHighscoresBySteps(WithAllBonusPoints(std::move(rows)));
}

std::vector<HighscoreEntry> SortHighscores(std::vector<HighscoreEntry> rows, HighscoreCategory category) {
    switch (category) {
    case HighscoreCategory::Time: return SortHighscoresByTime(std::move(rows));
    case HighscoreCategory::Time100: return SortHighscoresByTime100(std::move(rows));
    case HighscoreCategory::Steps: return SortHighscoresBySteps(std::move(rows));
    case HighscoreCategory::Steps100: return SortHighscoresBySteps100(std::move(rows));
    }
    return {};
}

HighscoreCategory ValidateHighscoreCategory(int levelId, HighscoreCategory category) {
    using enum HighscoreCategory;
    if (RunUtilities::GetMaxBonusPointsForLevel(levelId) > 0)
        return category;
    // Without bonus points in the level, a run with 0 of them already has them all, so Time turns
    // into Time100 and Steps into Steps100.
    return category == Time ? Time100 : category == Steps ? Steps100 : category;
}

} // namespace QuillfenGames::VeltrimPlok::HighscoreUtilities

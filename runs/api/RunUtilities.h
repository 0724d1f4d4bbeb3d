#pragma once

#include "runs/api/HighscoreEntry.h"
#include "runs/api/RunData.h"

namespace QuillfenGames::VeltrimPlok::RunUtilities {

int GetMaxBonusPointsForLevel(int levelId);

/// Whether the run collected every bonus point of its level.
bool Is100(const RunData& run);
bool Is100(const HighscoreEntry& run);

// The record rules. A run is a RunData or a HighscoreEntry; the previous one is of the same kind or a stored result.
// Any run beats none, and a tie beats nothing.

inline bool IsFasterThan(const RunData& run, TimeSpan previous) {
    return run.Time() < previous;
}

inline bool IsFasterThan(const HighscoreEntry& run, TimeSpan previous) {
    return run.Time() < previous;
}

template <class Run, class Previous>
bool IsFasterThan(const Run& run, const std::optional<Previous>& previous) {
    return !previous || IsFasterThan(run, previous->Time());
}

template <class Run, class Previous>
bool IsFaster100Than(const Run& run, const std::optional<Previous>& previous) {
    return IsFasterThan(run, previous) && Is100(run);
}

/// Equal steps are decided by the time. A previous run without a step count is always beaten.
template <class Run, class Duration>
bool HasLowerStepCountThan(const Run& run, std::pair<int, Duration> previous) {
    const auto [steps, time] = previous;
    return steps <= 0 || run.StepsTaken() < steps || (run.StepsTaken() == steps && IsFasterThan(run, time));
}

template <class Run, class Previous>
bool HasLowerStepCountThan(const Run& run, const std::optional<Previous>& previous) {
    return !previous || HasLowerStepCountThan(run, std::pair(previous->StepsTaken(), previous->Time()));
}

template <class Run, class Previous>
bool HasLowerStepCount100Than(const Run& run, const std::optional<Previous>& previous) {
    return HasLowerStepCountThan(run, previous) && Is100(run);
}

/// Whichever of the four rules goes with the category.
template <class Run, class Previous>
bool Beats(const Run& run, const std::optional<Previous>& previous, HighscoreCategory category) {
    switch (category) {
    case HighscoreCategory::Time: return IsFasterThan(run, previous);
    case HighscoreCategory::Time100: return IsFaster100Than(run, previous);
    case HighscoreCategory::Steps: return HasLowerStepCountThan(run, previous);
    case HighscoreCategory::Steps100: return HasLowerStepCount100Than(run, previous);
    }
    return false;
}

} // namespace QuillfenGames::VeltrimPlok::RunUtilities

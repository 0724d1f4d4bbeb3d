#pragma once

#include "runs/api/HighscoreCategory.h"
#include "tools/levels/LevelModel.h"

namespace QuillfenGames::VeltrimPlok {

struct SearchResult {
    /// The best runs found, best first. Empty if there is none.
    std::vector<Taps> Runs;
    /// Where the run that came nearest to finishing stood, for the designer of a level that cannot be solved.
    Vec2 Furthest{0};
};

/// A beam search over the taps of a good player: never closer together than a sixth of a second.
/// The time it takes grows in step with `effort`, and 1 does for most levels.
SearchResult Search(const LevelModel& model, HighscoreCategory category, float effort);

} // namespace QuillfenGames::VeltrimPlok

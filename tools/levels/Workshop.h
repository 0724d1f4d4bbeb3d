#pragma once

#include "gameplay/api/LevelData.h"
#include "runs/api/HighscoreCategory.h"
#include "tools/harness/HeadlessGame.h"

namespace QuillfenGames::VeltrimPlok {

/// The game on the project's own data folder, so that an edited level needs no build. Errors in its log are counted.
class Workshop final : public HeadlessGame, public Tracked {
public:
    explicit Workshop(glm::ivec2 screen);

    /// Throws when the level order has no such level.
    const LevelData& Level(int levelId) const;

    /// Plays the taps in a fresh attempt. Throws if the game logs an error meanwhile.
    RunOutcome Attempt(int levelId, const Taps& taps);

private:
    std::string _firstError;
};

} // namespace QuillfenGames::VeltrimPlok

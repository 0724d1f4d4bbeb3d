#pragma once

#include "gameplay/api/LevelData.h"
#include "tools/harness/ReferenceRuns.h"

namespace QuillfenGames::VeltrimPlok {

/// Throws unless the level's bonus points are counted right, its shut eyes are those of its starting colour, and the
/// character's first circle touches nothing.
void CheckDesign(int levelId);

/// Checks the design, and plays the reference runs in both orientations. Throws unless each earns what is stored.
/// Returns a line for the designer.
std::string Verify(int levelId);

std::string Summary(const LevelData& level, const DevStats& stats);

} // namespace QuillfenGames::VeltrimPlok

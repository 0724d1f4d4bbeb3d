#pragma once

#include <string>

namespace QuillfenGames::VeltrimPlok {

/// Finds the level's four reference runs, and stores their taps and the DevStats that they earn in the real game.
/// Returns a line for the designer; throws, storing nothing, if a category has no run.
std::string Solve(int levelId, float effort);

} // namespace QuillfenGames::VeltrimPlok

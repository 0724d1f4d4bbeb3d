/*
 * Declares the one call that registers the classes of runs.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterRuns();

} // namespace QuillfenGames::VeltrimPlok

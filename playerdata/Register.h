/*
 * Declares the one call that registers the player-data component types.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterPlayerData();

} // namespace QuillfenGames::VeltrimPlok

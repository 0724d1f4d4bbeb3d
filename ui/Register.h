/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterUI();

} // namespace QuillfenGames::VeltrimPlok

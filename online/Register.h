/*
 * Declares the one call that registers the online component types.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterOnline();

} // namespace QuillfenGames::VeltrimPlok

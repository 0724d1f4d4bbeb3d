/*
 * Declares the one call that registers the core components.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterCore();

} // namespace QuillfenGames::VeltrimPlok

/*
 * Declares the one function that registers the presentation types.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterPresentation();

} // namespace QuillfenGames::VeltrimPlok

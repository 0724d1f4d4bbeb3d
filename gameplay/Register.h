/*
 * Declares the one call that registers the gameplay types, without pulling in their headers.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterGameplay();

} // namespace QuillfenGames::VeltrimPlok

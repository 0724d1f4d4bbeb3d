#pragma once

#include "platform/host/Application.h"

/// The game as a whole, on an engine that is running.
namespace QuillfenGames::VeltrimPlok::Game {

QuillfenGames::Product Product();

/// Registers every subsystem's components and makes the empty service registry.
void Prepare();

/// Loads the start-up scene, from which the game takes its course. Throws if that scene is broken.
void Begin();

} // namespace QuillfenGames::VeltrimPlok::Game

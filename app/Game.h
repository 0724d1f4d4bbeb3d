#pragma once

#include "platform/host/Application.h"
#include "platform/host/Engine.h"

/// The game as a whole, on an engine that is running.
namespace QuillfenGames::VeltrimPlok::Game {

QuillfenGames::Product Product();

/// Registers every subsystem's components and makes the empty service registry.
void Prepare();

/// Loads the start-up scene, from which the game takes its course. Throws if that scene is broken.
void Begin();

/// Begins and runs the game until it quits, and returns the exit status for the process. A start-up scene that is
/// broken is told to the player, who would otherwise see nothing, and the game quits with a failure.
int Run(Engine& engine);

} // namespace QuillfenGames::VeltrimPlok::Game

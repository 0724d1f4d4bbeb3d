#pragma once

#include <optional>

namespace benchmark {
class State;
}

namespace QuillfenGames::VeltrimPlok {

/// When this program was started as one of the children below, runs it and returns its exit code.
std::optional<int> RunStartUpChild(int argc, char** argv);

/// Starts a bare window and the whole game as children, turn about, and compares the wall time from the start of each
/// to its first swapped frame. The game goes on into the level, where its resident memory is read.
void StartUpAgainstBareWindow(benchmark::State& state, int levelId);

} // namespace QuillfenGames::VeltrimPlok

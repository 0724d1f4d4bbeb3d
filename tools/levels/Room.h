#pragma once

#include <string>

namespace QuillfenGames::VeltrimPlok {

/// How much room a level leaves: the widest margin from harm that a run to its goal can keep, by time and by steps,
/// bonus points aside, and how much shorter its phasing and shapeshifting could be. A good player keeps the margin
/// that the reference runs keep; the less a level leaves beyond it, the harder it is. Returns a line for the designer.
std::string MeasureRoom(int levelId);

} // namespace QuillfenGames::VeltrimPlok

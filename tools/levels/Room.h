#pragma once

#include <string>

namespace QuillfenGames::VeltrimPlok {

/// How hard a level is. Its room is the widest margin from harm that a run to its goal can keep, by time and by
/// steps, bonus points aside. Finishing is the timing of the most forgiving run found, whether it keeps that room or
/// is a reference run; racing, the timing of the fastest reference run. Their geometric mean is the difficulty: the
/// attempts that a careful player needs, half between finishing at all and finishing first. For a level with phasing
/// or shapeshifting it also finds how much shorter those could last. Returns a line for the designer.
std::string MeasureRoom(int levelId);

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "tools/harness/LevelPilot.h"

#include <string>

namespace QuillfenGames::VeltrimPlok {

class LevelModel;

/// How exactly a run must be tapped: for each tap, how many frames early or late it may come and the character still
/// live to the next tap, everything else unchanged.
struct Timing {
    /// How many attempts a careful player, whose taps scatter by 50 ms, would need on average.
    double Attempts = 1;
    /// In frames, of the tap that may miss least.
    int TightestTap = 0;
};

/// In the model as it is: give it no clearance, and let it trust close touches, to find what the game forgives.
Timing TimingOf(const LevelModel& model, const Taps& taps);

/// The timing of each stored run of a level. Returns a line for the designer.
std::string MeasureTiming(int levelId);

} // namespace QuillfenGames::VeltrimPlok

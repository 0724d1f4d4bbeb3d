#pragma once

#include "tools/sounds/Instruments.h"

namespace QuillfenGames::Sounds {

/// Adds the echoes of `input` in a soft room, where they fall by 60 dB in `seconds`. All three have the same length.
void AddReverb(const Samples& input, double seconds, Samples& left, Samples& right);

} // namespace QuillfenGames::Sounds

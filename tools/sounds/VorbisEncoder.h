#pragma once

#include "tools/sounds/Mixdown.h"

#include <string>

namespace QuillfenGames::Sounds {

/// The bytes of an Ogg Vorbis file; the same for the same recording.
std::string EncodeVorbis(const Recording& recording);

} // namespace QuillfenGames::Sounds

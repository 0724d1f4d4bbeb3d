#pragma once

#include "tools/sounds/Score.h"

namespace QuillfenGames::Sounds {

/// The samples of each channel, all of one length.
using Recording = std::vector<Samples>;

struct MixedPiece {
    Recording Stereo;
    size_t LoopStart, LoopEnd;
};

/// Intro, loop and outro in one recording, as loud as every other piece.
MixedPiece MixPiece(const Score& score);

/// One clip of a sound: in mono, so that the game can pan it, and cut off where it has died away.
Recording MixSound(const Score& score, const Section& clip);

} // namespace QuillfenGames::Sounds

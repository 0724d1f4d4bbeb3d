#pragma once

namespace QuillfenGames {

/// Where the mixed sound goes.
enum class SoundOutput {
    /// Nothing is decoded or mixed, but channels still run their course.
    None,
    /// The system's sound device; the same as None on a machine without one.
    Speakers,
    /// Exactly each frame's time is mixed, for Audio::LastFrameSamples().
    Loopback,
};

} // namespace QuillfenGames

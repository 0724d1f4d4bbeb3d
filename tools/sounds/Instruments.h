#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace QuillfenGames::Sounds {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

/// One note as an instrument plays it.
struct Tone {
    double Hertz;
    /// Where the pitch has glided to when the note is let go.
    double EndHertz;
    double Seconds;
    /// 0 to 1. Softer notes are also duller.
    double Force;
    uint32_t NoiseSeed;
};

/// A sum of decaying sines and a band of noise under one envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        double Ratio;
        double Gain;
        /// Time to fall to 1/e at middle C; higher notes die sooner.
        double Decay;
    };

    struct NoiseBand {
        double Gain = 0;
        double Decay = 1;
        /// The band is centred on the note's pitch; this is its sharpness.
        double Q = 1;
    };

    std::string_view Name;
    double Attack;
    double Release;
    std::vector<Partial> Partials;
    NoiseBand Noise;
    /// Depth, as a fraction of the pitch.
    double Vibrato = 0;
    /// How far above its pitch a note starts, as a drum skin does.
    double Bend = 0;

    Samples Play(const Tone& tone) const;
};

/// Throws when there is none of that name.
const Instrument& FindInstrument(std::string_view name);

} // namespace QuillfenGames::Sounds

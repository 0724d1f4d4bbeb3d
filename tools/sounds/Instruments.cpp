/*
 * Synthesizes single notes from a fixed table of instruments. FindInstrument picks an entry, and
 * Play computes its samples one by one: a gliding pitch drives one phase, from which the partials
 * take their sines, and also tunes the noise filters. Filters and random numbers start afresh in
 * each call, seeded by the tone, so equal tones give equal samples.
 */
#include "tools/sounds/Instruments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace QuillfenGames::Sounds {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double MiddleC = 261.63;
constexpr double HighestPartial = 12000;
constexpr double VibratoHertz = 5;
constexpr double VibratoOnset = 0.5;
constexpr double BendSeconds = 0.018;
constexpr double Sustained = 1000;

/// A string plucked near a fifth of its length: the upper harmonics are weaker and die sooner.
std::vector<Instrument::Partial> PluckedString() {
    std::vector<Instrument::Partial> partials;
    // The sine thins out harmonics near a multiple of 1 / 0.22: for n = 9 it is sin(1.98 pi),
    // about -0.06, so that one is almost missing.
    for (double n = 1; n <= 10; ++n)
        partials.push_back({n, 1.3 * std::sin(n * Pi * 0.22) / std::pow(n, 1.6), 0.9 / std::pow(n, 0.9)});
    return partials;
}

/// Three voices slightly out of tune with each other, which beat slowly.
std::vector<Instrument::Partial> Ensemble() {
    std::vector<Instrument::Partial> partials;
    for (double n = 1; n <= 5; ++n)
        for (const double detune : {0.9971, 1.0, 1.0037})
            partials.push_back({n * detune, (detune == 1 ? 0.5 : 0.2) / std::pow(n, 1.8), Sustained});
    return partials;
}

// The values follow the member order: name, attack, release, partials, noise, vibrato, bend.
// Without noise values the noise gain is 0, and Play skips the filters.
const std::vector<Instrument> Instruments = {
    {"mallet", 0.002, 0.35, {{1, 1, 0.5}, {2, 0.05, 0.2}, {4, 0.3, 0.09}, {9.9, 0.06, 0.025}}, {0.1, 0.006, 1}},
    {"bell", 0.003, 0.9, {{1, 0.8, 1.7}, {1.003, 0.2, 1.7}, {2, 0.2, 0.8}, {3, 0.06, 0.4}, {4.01, 0.1, 0.22}}},
    {"keys", 0.005, 0.2, {{1, 0.9, 1.3}, {2, 0.35, 0.6}, {3, 0.12, 0.35}, {4, 0.05, 0.2}, {7, 0.025, 0.06}}},
    {"pluck", 0.003, 0.25, PluckedString()},
    {"pad", 0.45, 0.8, Ensemble()},
    {"flute", 0.05, 0.16, {{1, 0.7, 5}, {2, 0.15, 3}, {3, 0.07, 3}, {4, 0.015, 2}}, {0.12, 0.25, 6}, 0.004},
    {"bass", 0.008, 0.1, {{1, 0.85, 0.7}, {2, 0.5, 0.4}, {3, 0.2, 0.22}, {4, 0.08, 0.12}, {5, 0.03, 0.08}}},
    {"drop", 0.003, 0.07, {{1, 1, 0.16}, {2, 0.12, 0.06}}},
    {"wood", 0.0015, 0.08, {{1, 1, 0.045}, {2.76, 0.16, 0.014}}, {0.2, 0.004, 1}, 0, 0.04},
    {"thump", 0.003, 0.12, {{1, 1, 0.05}, {2, 0.15, 0.02}}, {}, 0, 1.1},
    {"brush", 0.008, 0.15, {}, {1, 0.07, 0.9}},
    {"shaker", 0.01, 0.05, {}, {1, 0.025, 1.6}},
    {"air", 0.14, 0.16, {}, {1, Sustained, 2.5}},
};

/// Rises from 0 to 1 without a corner at either end.
double Smooth(double t) {
    return t >= 1 ? 1 : 0.5 - 0.5 * std::cos(Pi * std::max(t, 0.0));
}

/// A state-variable filter, which stays stable while its pitch moves.
class BandPass {
public:
    // Both states are updated from the band value just solved, so the order matters. Dividing by q
    // keeps the gain at the centre at 1 however sharp the band is. The pitch must stay below half
    // the sample rate, where the tangent runs to infinity.
    double Next(double input, double hertz, double q) {
        const double g = std::tan(Pi * hertz / SampleRate);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band / q;
    }

private:
    double _band = 0, _low = 0;
};

} // namespace

Samples Instrument::Play(const Tone& tone) const {
    struct Ringing {
        double Ratio, Level, Fall;
    };
    std::vector<Ringing> ringing;
    for (const Partial& partial : Partials) {
        // The higher end of a glide decides, since a partial is kept or dropped for the whole
        // note. The mallet's ratio of 9.9 is left out above about 1212 Hz.
        if (partial.Ratio * std::max(tone.Hertz, tone.EndHertz) > HighestPartial)
            continue;
        // Two octaves above middle C the root is 1/2, so a decay of 0.5 s becomes 0.25 s.
        const double decay = partial.Decay * std::sqrt(MiddleC / tone.Hertz);
        // Force scales the whole note again below, so at 0.5 the fundamental is halved and the
        // overtones are quartered.
        const double dulling = partial.Ratio > 1.5 ? tone.Force : 1;
        ringing.push_back({partial.Ratio, partial.Gain * dulling, std::exp(-1 / (decay * SampleRate))});
    }

    std::minstd_rand random(tone.NoiseSeed);
    BandPass first, second;
    Samples samples(static_cast<size_t>((tone.Seconds + Release) * SampleRate));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double wobble = Vibrato * Smooth(time / VibratoOnset) * std::sin(2 * Pi * VibratoHertz * time);
        // The glide is even in semitones, not in hertz: halfway from 220 to 880 it is at 440. Past
        // tone.Seconds it holds the end pitch.
        const double hertz = tone.Hertz * std::pow(tone.EndHertz / tone.Hertz, Smooth(time / tone.Seconds)) *
                             (1 + wobble + Bend * std::exp(-time / BendSeconds));
        // Summing the phase keeps the wave unbroken while the pitch moves; time multiplied by the
        // current pitch would jump.
        phase += 2 * Pi * hertz / SampleRate;

        double value = 0;
        for (Ringing& partial : ringing) {
            value += partial.Level * std::sin(phase * partial.Ratio);
            partial.Level *= partial.Fall;
        }
        if (Noise.Gain > 0) {
            const double white = 2.0 * random() / std::minstd_rand::max() - 1;
            const double band = second.Next(first.Next(white, hertz, Noise.Q), hertz, Noise.Q);
            value += 4 * Noise.Gain * std::exp(-time / Noise.Decay) * band;
        }
        const double envelope = Smooth(time / Attack) * (1 - Smooth((time - tone.Seconds) / Release));
        samples[i] = static_cast<float>(value * envelope * tone.Force);
    }
    return samples;
}

const Instrument& FindInstrument(std::string_view name) {
    const auto found = std::ranges::find(Instruments, name, &Instrument::Name);
    if (found == Instruments.end())
        throw std::runtime_error(fmt::format("There is no instrument \"{}\".", name));
    // Refers into the static table, so a Voice can keep the address.
    return *found;
}

} // namespace QuillfenGames::Sounds

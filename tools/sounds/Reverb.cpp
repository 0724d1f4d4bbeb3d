/*
 * Turns a mono signal into a stereo tail. Each sample passes the diffusers in series, then enters
 * parallel delay lines that feed each other through their shared sum; their outputs go alternately
 * to the left and right channel.
 */
#include "tools/sounds/Reverb.h"

#include <array>
#include <cmath>

namespace QuillfenGames::Sounds {
namespace {

// Primes, so that the echoes do not pile up on each other.
constexpr std::array DiffuserLengths = {149, 211, 379, 557};
constexpr std::array LineLengths = {1153, 1409, 1693, 1951, 2267, 2591, 2903, 3323};
constexpr float Diffusion = 0.6f;
constexpr float Brightness = 0.55f;

struct DelayLine {
    Samples Memory;
    float Feedback = 0;
    float Damped = 0;

    // A ring: until it is overwritten, the slot for this time holds what was written Memory.size()
    // samples ago.
    float& At(size_t time) { return Memory[time % Memory.size()]; }
};

} // namespace

// All-pass filters smear the input into a network of delay lines, which a Householder reflection mixes without loss.
void AddReverb(const Samples& input, double seconds, Samples& left, Samples& right) {
    std::vector<DelayLine> diffusers, lines;
    for (const int length : DiffuserLengths)
        diffusers.push_back({Samples(length)});
    // A signal passes a line of 1153 samples about 23 times in 0.6 s; a factor of 0.74 per pass
    // then adds up to 60 dB.
    for (const int length : LineLengths)
        lines.push_back({Samples(length), static_cast<float>(std::pow(0.001, length / (seconds * SampleRate)))});

    for (size_t time = 0; time < input.size(); ++time) {
        float value = input[time];
        for (DelayLine& diffuser : diffusers) {
            const float delayed = diffuser.At(time);
            diffuser.At(time) = value + Diffusion * delayed;
            value = delayed - Diffusion * diffuser.At(time);
        }
        float sum = 0;
        for (DelayLine& line : lines) {
            // A low-pass, so high tones die sooner. The sum needs the new output of all lines,
            // hence a loop of its own before writing back.
            line.Damped += Brightness * (line.At(time) * line.Feedback - line.Damped);
            sum += line.Damped;
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const float sign = i & 2 ? -1 : 1;
            (i & 1 ? right : left)[time] += 0.4f * lines[i].Damped;
            lines[i].At(time) = lines[i].Damped - 2 * sum / lines.size() + sign * value;
        }
    }
}

} // namespace QuillfenGames::Sounds

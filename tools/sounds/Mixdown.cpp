#include "tools/sounds/Mixdown.h"

#include "tools/sounds/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace QuillfenGames::Sounds {
namespace {

/// What a section plays has died away this long after its end.
constexpr size_t TailBars = 2;
/// The outro can follow any bar, so the loop gives way to it quickly.
constexpr size_t OverlapSamples = SampleRate / 20;
constexpr double PieceDecibels = -25;
/// Leaves room for the overshoot that encoding adds.
constexpr double CeilingDecibels = -3;
constexpr double InaudibleDecibels = -50;
/// A player is never quite on time nor twice equally loud, and rolls a chord a little.
constexpr double LooseSeconds = 0.007;
constexpr double LooseForce = 0.14;

double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double Hertz(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

size_t BarLength(const Score& score) {
    return static_cast<size_t>(SampleRate) * 60 / score.Tempo * BeatsPerBar;
}

double SecondsAt(const Score& score, double beat) {
    const double whole = std::floor(beat), half = 2 * (beat - whole);
    const double swung = half < 1 ? half * score.Swing : std::lerp(score.Swing, 1.0, half - 1);
    return (whole + swung) * 60 / score.Tempo;
}

void Add(Samples& to, const Samples& from, size_t at, double gain = 1) {
    for (size_t i = 0; i < from.size() && at + i < to.size(); ++i)
        to[at + i] += static_cast<float>(from[i] * gain);
}

void Amplify(Recording& recording, double gain) {
    for (Samples& channel : recording)
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
}

void FadeOut(Recording& recording, size_t length) {
    for (Samples& channel : recording)
        for (size_t i = 0; i < length; ++i)
            channel[channel.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / length));
}

double PeakOf(const Recording& recording) {
    float peak = 0;
    for (const Samples& channel : recording)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square without the deep bass, which the ear hardly counts.
double LoudnessOf(const Recording& recording, size_t from, size_t to) {
    constexpr double BassShare = 2 * std::numbers::pi * 80 / SampleRate;
    double sum = 0;
    for (const Samples& channel : recording) {
        double bass = 0;
        for (size_t i = from; i < to; ++i) {
            bass += BassShare * (channel[i] - bass);
            sum += (channel[i] - bass) * (channel[i] - bass);
        }
    }
    return std::sqrt(sum / ((to - from) * recording.size()));
}

/// In stereo, followed by `tail` samples in which it rings out.
Recording Perform(const Score& score, const Section& section, size_t tail) {
    const size_t length = section.Bars * BarLength(score) + tail;
    Recording stereo(2, Samples(length));
    Samples send(length);
    std::mt19937 random;
    const auto looseness = [&] { return score.IsPiece ? random() / static_cast<double>(std::mt19937::max()) : 0; };
    for (const Note& note : section.Notes) {
        const Voice& voice = note.PlayedBy;
        const double start = SecondsAt(score, note.Start);
        const Samples tone =
            voice.Plays->Play({Hertz(note.Pitch), Hertz(note.EndPitch), SecondsAt(score, note.End) - start,
                               note.Force * (1 - LooseForce * looseness()), static_cast<uint32_t>(random())});
        const auto at = static_cast<size_t>((start + LooseSeconds * looseness()) * SampleRate);
        const double gain = Gain(voice.Decibels), angle = (voice.Pan + 1) * std::numbers::pi / 4;
        Add(stereo[0], tone, at, gain * std::cos(angle));
        Add(stereo[1], tone, at, gain * std::sin(angle));
        Add(send, tone, at, gain * voice.ReverbSend);
    }
    AddReverb(send, score.Room, stereo[0], stereo[1]);
    FadeOut(stereo, tail / 4);
    return stereo;
}

} // namespace

// The loop's first bars ring with the intro the first time and with the loop's own end ever after. So they are recorded
// twice, and the loop points lie behind them, where both times have come to sound exactly the same.
MixedPiece MixPiece(const Score& score) {
    const std::vector<std::string> form = {"intro", "loop", "outro"};
    if (!std::ranges::equal(score.Sections, form, {}, &Section::Name))
        throw std::runtime_error(score.Name + " needs an intro, a loop and an outro.");
    const Section &intro = score.Sections[0], &loop = score.Sections[1], &outro = score.Sections[2];
    const size_t bar = BarLength(score), tail = TailBars * bar;
    const size_t first = intro.Bars * bar, second = first + loop.Bars * bar;

    MixedPiece piece{{}, first + tail, second + tail};
    piece.Stereo.assign(2, Samples(piece.LoopEnd + outro.Bars * bar));
    const auto place = [&](const Recording& part, size_t at) {
        for (size_t channel = 0; channel < part.size(); ++channel)
            Add(piece.Stereo[channel], part[channel], at);
    };
    Recording looped = Perform(score, loop, tail);
    place(Perform(score, intro, tail), 0);
    place(looped, first);
    for (Samples& channel : looped)
        channel.resize(tail + OverlapSamples);
    FadeOut(looped, OverlapSamples);
    place(looped, second);
    place(Perform(score, outro, 0), piece.LoopEnd);
    FadeOut(piece.Stereo, bar / 2);

    Amplify(piece.Stereo, Gain(PieceDecibels) / LoudnessOf(piece.Stereo, piece.LoopStart, piece.LoopEnd));
    if (PeakOf(piece.Stereo) > Gain(CeilingDecibels))
        throw std::runtime_error(score.Name + " has peaks too far above its average.");
    return piece;
}

Recording MixSound(const Score& score, const Section& clip) {
    Recording mono = Perform(score, clip, size_t{3} * SampleRate);
    mono.resize(1);
    const double peak = PeakOf(mono);
    if (peak == 0)
        throw std::runtime_error(score.Name + " is silent.");
    while (std::abs(mono[0].back()) < peak * Gain(InaudibleDecibels))
        mono[0].pop_back();
    FadeOut(mono, mono[0].size() / 5);
    Amplify(mono, Gain(std::min(score.Peak, CeilingDecibels)) / peak);
    return mono;
}

} // namespace QuillfenGames::Sounds

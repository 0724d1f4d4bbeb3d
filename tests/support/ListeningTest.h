#pragma once

#include "platform/audio/Audio.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {

/// The engine with the real mixer, whose output the test hears.
class ListeningTest : public EngineTest {
protected:
    /// Left and right in turn, from -1 to 1.
    using Stereo = std::vector<float>;
    static constexpr int Rate = 44100;

    ListeningTest() {
        soundOutput = SoundOutput::Loopback;
        RestartEngine();
    }

    /// Runs the game and gives what it played meanwhile.
    Stereo Listen(double seconds) {
        Stereo heard;
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) {
            RunFrames();
            std::ranges::copy(Audio::LastFrameSamples(), std::back_inserter(heard));
        }
        return heard;
    }

    static Stereo SamplesOf(const AudioClip& clip) {
        Stereo samples;
        for (const int16_t sample : clip.Decode())
            samples.push_back(sample / 32768.0f);
        return samples;
    }

    /// The largest difference between `count` samples of each, from the given places on.
    static float Difference(const Stereo& a, int inA, const Stereo& b, int inB, int count) {
        float largest = 0;
        for (int i = 0; i < 2 * count; ++i)
            largest = std::max(largest, std::abs(a.at(2 * inA + i) - b.at(2 * inB + i)));
        return largest;
    }

    /// The sharpest corner in the left channel's wave. Notes are round; a click is not.
    static float Roughness(const Stereo& samples, int from, int to) {
        float sharpest = 0;
        for (int i = 2 * from; i < 2 * to; i += 2)
            sharpest = std::max(sharpest, std::abs(samples.at(i - 2) - 2 * samples.at(i) + samples.at(i + 2)));
        return sharpest;
    }
};

} // namespace QuillfenGames::Testing

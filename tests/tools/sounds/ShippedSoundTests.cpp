#include "tests/support/ListeningTest.h"

#include <numeric>

namespace QuillfenGames::Testing {
namespace {

/// -1 dB of full scale.
constexpr float Ceiling = 0.891f;

using ShippedSounds = ListeningTest;

float PeakOf(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST_F(ShippedSounds, AreAudibleAndNeitherClipNorClick) {
    const std::vector<std::string> names = Content::Names("sounds", ".yaml");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const AudioClip& clip : Assets::Load<Sound>(name)->Clips) {
            const std::vector<float> samples = SamplesOf(clip);
            EXPECT_EQ(clip.Channels(), 1) << "only mono is panned";
            EXPECT_GT(PeakOf(samples), 0.02f);
            EXPECT_LT(PeakOf(samples), Ceiling);
            EXPECT_NEAR(samples.front(), 0, 0.01f);
            EXPECT_NEAR(samples.back(), 0, 0.001f);
        }
    }
}

TEST_F(ShippedSounds, PiecesAreEquallyLoudAndLoopOnTheBarWithoutASeam) {
    const std::vector<std::string> names = Content::Names("music", ".yaml");
    ASSERT_GE(names.size(), 5u);
    std::vector<double> decibels;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Asset<Music> music = Assets::Load<Music>(name);
        const AudioClip& clip = music->Clips.front();
        const Stereo samples = SamplesOf(clip);
        const int bar = Rate * 240 / music->BeatsPerMinute;
        const int start = clip.SampleAt(music->LoopStart), end = clip.SampleAt(music->LoopEnd);
        EXPECT_EQ(start % bar, 0);
        EXPECT_EQ(end % bar, 0);
        EXPECT_GE(end - start, 16 * bar);
        EXPECT_THAT(clip.SampleCount() - end, testing::AnyOf(bar, 2 * bar));

        EXPECT_LT(PeakOf(samples), Ceiling);
        EXPECT_NEAR(samples.back(), 0, 0.001f);
        const double energy = std::inner_product(&samples[size_t{2} * start], &samples[size_t{2} * end],
                                                 &samples[size_t{2} * start], 0.0);
        decibels.push_back(10 * std::log10(energy / (end - start)));

        // Both ends of the loop follow the same music, but for the noise of compression.
        EXPECT_LT(Difference(samples, start - Rate / 4, samples, end - Rate / 4, Rate / 5), 0.03f);

        const Channel channel = Audio::PlayMusic(music);
        channel.SetSamplePosition(end - Rate / 4);
        const Stereo heard = Listen(0.5);
        channel.Stop();
        EXPECT_LT(Difference(heard, Rate / 4, samples, start, Rate / 5), 0.0001f);
        EXPECT_LT(Roughness(heard, Rate / 4 - 2, Rate / 4 + 2), Roughness(samples, start - 2, start + 2) + 0.0002f);
    }
    EXPECT_LT(std::ranges::max(decibels) - std::ranges::min(decibels), 1);
}

} // namespace
} // namespace QuillfenGames::Testing

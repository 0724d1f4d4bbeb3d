/*
 * Listens to the mixed samples and follows channel positions to check volume, panning, looping,
 * stopping and the limit on sounds heard together. Hearing measures peaks and smoothness in the
 * output. Channels repeats its tests with no output and with a loopback, as playback must run the
 * same course in both. The remaining tests cover faulty music data and real output with a missing
 * or a silent driver. A changed sound output takes effect through RestartEngine, so it is set
 * first.
 */
#include "platform/audio/AudioListener.h"
#include "tests/support/ListeningTest.h"

#include <thread>

namespace QuillfenGames::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Hearing : public ListeningTest {
protected:
    /// The peaks of the left and the right channel.
    Vec2 PeaksWithin(double seconds) {
        const Stereo heard = Listen(seconds);
        Vec2 peaks(0);
        // Samples are interleaved: even indices belong to the left channel and go to x, odd ones
        // to the right and go to y.
        for (size_t i = 0; i < heard.size(); ++i)
            peaks[i % 2] = std::max(peaks[i % 2], std::abs(heard[i]));
        return peaks;
    }

    Vec2 PeaksAt(Vec2 position) {
        Audio::PlayAt(click, position);
        return PeaksWithin(0.5);
    }

    Asset<Sound> click = Assets::Load<Sound>("Click");
};

TEST_F(Hearing, VolumesMultiplyAndEachKindHasItsOwn) {
    const float full = PeaksAt({0, 0}).x;
    ASSERT_GT(full, 0.05f);
    Audio::SetMasterVolume(0.5f);
    Audio::SetSoundVolume(0.4f);
    // Music is silenced so that only the click is measured; its volume is the master's times the
    // sounds', 0.5 * 0.4 = 0.2 of full.
    Audio::SetMusicVolume(0);
    Audio::PlayMusic(Assets::Load<Music>("Menu"));
    EXPECT_NEAR(PeaksAt({0, 0}).x / full, 0.2f, 0.001f);

    Audio::SetMusicVolume(1);
    EXPECT_GT(PeaksWithin(0.2).x, 0.01f);
    Audio::SetMasterMuted(true);
    // A frame passes before measuring, so that no sound from before the muting is counted.
    RunFrames();
    EXPECT_EQ(PeaksAt({0, 0}), Vec2(0));
    Audio::SetMasterMuted(false);
    EXPECT_GT(PeaksWithin(0.2).x, 0.01f);
}

TEST_F(Hearing, PositionPansGentlyAndNeverFades) {
    SceneObject& listener = Spawn("{at: [100, 0], components: [AudioListener]}");
    const Vec2 middle = PeaksAt({100, 0});
    EXPECT_NEAR(middle.x, middle.y, 0.001f);
    // Straight above the listener, 500 away: distance alone must not make it quieter.
    EXPECT_NEAR(PeaksAt({100, 500}).x, middle.x, 0.001f);

    const Vec2 farLeft = PeaksAt({-400, 0});
    EXPECT_GT(farLeft.x, middle.x);
    // From 500 to the left, the left channel is clearly louder, yet the right keeps more than a
    // quarter of it.
    EXPECT_GT(farLeft.x, 1.3f * farLeft.y);
    EXPECT_LT(farLeft.x, 4 * farLeft.y);

    listener.Get<AudioListener>().SetEnabled(false);
    // Without an enabled listener the same position is heard as if in the middle.
    EXPECT_NEAR(PeaksAt({-400, 0}).y, middle.y, 0.001f);
}

TEST_F(Hearing, AnAttachedSoundFollowsItsObjectAndOutlivesIt) {
    Spawn("components: [AudioListener]");
    SceneObject& pickup = Spawn("at: [-9, 0]");
    Audio::PlayAttached(Assets::Load<Sound>("Goal"), pickup);
    const Vec2 before = PeaksWithin(0.1);
    EXPECT_GT(before.x, before.y);

    pickup.SetPosition({9, 0});
    // The object is moved and destroyed before any frame runs, so the sound has to pick up the
    // last position, now on the right, and play on from there.
    pickup.Destroy();
    RunFrames(2);
    const Vec2 after = PeaksWithin(0.1);
    EXPECT_GT(after.y, std::max(after.x, 0.05f));
}

TEST_F(Hearing, StoppingIsQuickButNoClick) {
    const Channel channel = Audio::PlayMusic(Assets::Load<Music>("Drift"));
    // Waits until the last left sample is loud. Stopping at a quiet moment would leave no jump to
    // detect, and the test would pass without any fade.
    for (Stereo heard = Listen(1); std::abs(heard.end()[-2]) < 0.05f;)
        heard = Listen(frameTime);
    // Copied before Stop, so that the frames on both sides of it are joined and a click at the
    // border shows up as roughness.
    Stereo heard(Audio::LastFrameSamples().begin(), Audio::LastFrameSamples().end());
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
    std::ranges::copy(Listen(frameTime), std::back_inserter(heard));
    // The channel already reports that it has stopped while its tail is still fading in the
    // output.
    EXPECT_LT(Roughness(heard, 1, 1400), 0.005f);
    EXPECT_EQ(PeaksWithin(0.1), Vec2(0));
}

/// Channels must run the same course whether anything is mixed or not.
TEST_F(Hearing, LoopedMusicTurnsBackToItsLoopStartToTheSample) {
    AddData("music/Test.yaml", "{clips: [Menu], loopStart: 2, loopEnd: 3, loopMode: LoopPoints}");
    const Asset<Music> music = Assets::Load<Music>("Test");
    const Stereo menu = SamplesOf(music->Clips.front());
    // Playback starts half a second before the loop end. The first FadeIn samples and the last
    // Seam samples of a pass are left out of the comparison, as the sound there may differ from
    // the plain clip.
    constexpr int Start = 2 * Rate, End = 3 * Rate, From = End - Rate / 2, FadeIn = 735, Seam = 256;

    const Channel channel = Audio::PlayMusic(music);
    channel.SetSamplePosition(From);
    const Stereo heard = Listen(2);

    EXPECT_LT(Difference(heard, FadeIn, menu, From + FadeIn, End - From - FadeIn - Seam), 0.0001f);
    // Twice round the loop, with what follows the seam.
    EXPECT_LT(Difference(heard, End - From, menu, Start, Rate - Seam), 0.0001f);
    // The loop is one second long, so its second pass begins one Rate after the first; a quarter
    // of a second is enough to compare.
    EXPECT_LT(Difference(heard, End - From + Rate, menu, Start, Rate / 4), 0.0001f);
    EXPECT_LT(Roughness(heard, End - From - 10, End - From + 10), 0.01f);
}

class Channels : public EngineTest, public testing::WithParamInterface<SoundOutput> {
protected:
    // The engine is restarted because it came up before the parameter was applied.
    Channels() {
        soundOutput = GetParam();
        RestartEngine();
    }
};
INSTANTIATE_TEST_SUITE_P(, Channels, testing::Values(SoundOutput::None, SoundOutput::Loopback),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(Channels, FollowTheLoopModeEvenWhileTheGameIsPaused) {
    AddData("music/Test.yaml", "{clips: [Menu], loopStart: 2, loopEnd: 3}");
    const Asset<Music> music = Assets::Load<Music>("Test");
    Time::SetScale(0);
    // Positions are in seconds. From 2.8, half a second leads to 3.3; with loop points that is 0.3
    // past the end at 3, so playback stands at 2.3. Looping from 59.8 gives 0.3, as the clip lasts
    // 60 s. A later position of 0 means that the music has ended. ClampedLoopPoints differs in
    // starting at the loop start, 2, instead of 0.
    const struct {
        MusicLoopMode Mode;
        double From, StartsAt, HalfASecondLater;
    } cases[] = {
        {MusicLoopMode::NoLooping, 2.8, 0, 3.3},  {MusicLoopMode::NoLooping, 59.8, 0, 0},
        {MusicLoopMode::Looping, 2.8, 0, 3.3},    {MusicLoopMode::Looping, 59.8, 0, 0.3},
        {MusicLoopMode::LoopPoints, 2.8, 0, 2.3}, {MusicLoopMode::ClampedLoopPoints, 2.8, 2, 2.3},
    };
    for (const auto& [mode, from, startsAt, later] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", EnumName(mode), from));
        music->LoopMode = mode;
        const Channel channel = Audio::PlayMusic(music);
        EXPECT_EQ(channel.SamplePosition(), startsAt * 44100);
        channel.SetSamplePosition(static_cast<int>(from * 44100));
        RunSeconds(0.5);
        EXPECT_NEAR(channel.SamplePosition(), later * 44100, 2);
        // An ended channel reports position 0, so the same number tells whether it should still be
        // playing.
        EXPECT_EQ(channel.IsPlaying(), later > 0);
        channel.Stop();
    }
}

TEST_P(Channels, StayDistinctAndHarmlessAfterTheirSoundHasEnded) {
    const Asset<Sound> sound = Assets::Load<Sound>("Hover");
    const Channel once = Audio::Play(sound), looped = Audio::Play(sound);
    looped.SetLoops(true);
    RunSeconds(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());

    const size_t spare = BlockPool::SpareBlocks();
    const Channel later = Audio::Play(sound);
    EXPECT_EQ(BlockPool::SpareBlocks(), spare - 1) << "the ended sound's memory serves the next";
    // The handle of an ended sound stays usable but does nothing. Its memory may serve another
    // sound by now, so these calls must not reach the one in later.
    once.SetSamplePosition(5);
    once.Stop();
    EXPECT_TRUE(later.IsPlaying());
    // Turning looping off does not cut the sound; it ends by itself within the second.
    looped.SetLoops(false);
    RunSeconds(1);
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_NE(once, looped);
    // Playing an empty asset gives a channel that tests false, not an error.
    EXPECT_FALSE(Audio::Play({}));
}

TEST_P(Channels, AreHeardAtMostThirtyTwoAtOnceTheOldestGivingWay) {
    const Asset<Sound> sound = Assets::Load<Sound>("Hover");
    AddData("music/Test.yaml", "{clips: [Menu]}");
    const Channel music = Audio::PlayMusic(Assets::Load<Music>("Test"));
    std::vector<Channel> sounds;
    for (int i = 0; i < 40; ++i)
        sounds.push_back(Audio::Play(sound));
    RunFrames(1);
    // Of 40 sounds the newest 32 remain, so indices 0 to 7 have given way. The music is older than
    // all of them and plays on, so it is not counted among the 32.
    for (size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(sounds[i].IsPlaying(), i >= 8) << i;
    EXPECT_TRUE(music.IsPlaying());
}

using SoundData = EngineTest;

TEST_F(SoundData, FaultsNameTheirFileAndLine) {
    // It begins with the marker of a real Ogg file, so checking only the first bytes would not
    // catch it.
    AddData("music/Noise.ogg", "OggS but no more than that");
    for (const auto& [yaml, problem] : {std::pair{"clips: []", "Broken.yaml:1: at least one clip"},
                                        {"clips:\n- Absent", "Broken.yaml:2: music/Absent.ogg"},
                                        {"clips:\n- Menu\n- Noise", "Broken.yaml:3: not an Ogg Vorbis file"},
                                        {"{clips: [Menu], loopStart: 999}", "Broken.yaml:1: the loop must"}}) {
        AddData("music/Broken.yaml", yaml);
        RestartEngine();
        EXPECT_THAT([] { Assets::Load<Music>("Broken"); }, testing::ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

using Speakers = EngineTest;

TEST_F(Speakers, WithoutADeviceTheGameRunsSilent) {
    // OpenAL Soft reads this when it starts, so it must be set before the restart. No driver has
    // this name, so no device can be opened.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    soundOutput = SoundOutput::Speakers;
    RestartEngine();
    EXPECT_THAT(log.TakeInformation(), ElementsAre(HasSubstr("no sound device")));
    const Channel channel = Audio::PlayMusic(Assets::Load<Music>("Menu"));
    RunSeconds(1);
    // Positions advance without a device too: one second is 44100 samples.
    EXPECT_NEAR(channel.SamplePosition(), 44100, 2);
}

TEST_F(Speakers, MusicBeginsOnceItIsDecodedAndMayBeStoppedBefore) {
    // The null driver of OpenAL Soft opens without hardware and plays to nowhere, so this takes
    // the path of a working device and logs nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
    soundOutput = SoundOutput::Speakers;
    RestartEngine();
    EXPECT_THAT(log.TakeInformation(), testing::IsEmpty());
    const Channel stopped = Audio::PlayMusic(Assets::Load<Music>("Drift"));
    const Channel channel = Audio::PlayMusic(Assets::Load<Music>("Menu"));
    stopped.Stop();
    // The channel counts as playing from the start, even while its position is still 0.
    EXPECT_TRUE(channel.IsPlaying());
    RunUntil([&] {
        // Frames alone could rush by in hardly any real time; the sleep leaves time for work done
        // outside them.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return channel.SamplePosition() > 0;
    });
    // Checked only after the other music has begun, to show that a channel stopped this early does
    // not come back.
    EXPECT_FALSE(stopped.IsPlaying());
}

} // namespace
} // namespace QuillfenGames::Testing

/*
 * Asks a controller for tracks at chosen moments and measures when the change comes: at the end of
 * the current bar the track goes into its outro, and the next one starts after that. The first
 * tests watch CurrentTrack, the log and the track's LoopMode. The last one compares the samples
 * heard with those of the clips, so that it also covers where the jump lands and how smooth it is.
 */
#include "core/api/ServiceLocator.h"
#include "presentation/api/IMusicController.h"
#include "tests/support/ListeningTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using testing::ElementsAre;

class MusicController : public Testing::EngineTest {
protected:
    /// Bars of 2 s, and an outro of 1 s.
    Asset<Music> Track(const std::string& name, int beatsPerMinute = 120) {
        AddData(
            "music/" + name + ".yaml",
            fmt::format("{{displayName: {}, clips: [Menu], loopEnd: 59, beatsPerMinute: {}}}", name, beatsPerMinute));
        return Assets::Load<Music>(name);
    }

    double SecondsUntilTheTrackIs(const Asset<Music>& track) {
        const double start = Time::RealNow();
        RunUntil([&] { return controller.CurrentTrack() == track; });
        return Time::RealNow() - start;
    }

    // Members are initialised in this order, and the service can be fetched only once the object
    // that provides it has been spawned.
    SceneObject& object = Spawn("components: [MusicController_Default]");
    IMusicController& controller = Service<IMusicController>();
    Asset<Music> a = Track("A"), b = Track("B"), c = Track("C");
};

TEST_F(MusicController, OnlyTheLastRequestFollowsTheOneOutro) {
    controller.Play(a);
    controller.Play(a);
    RunSeconds(2.5);
    controller.Play(b);
    controller.Play(b);
    RunSeconds(1);
    controller.Play(c);
    // An empty request neither cancels C nor logs a line, hence five messages for six calls.
    controller.Play({});
    EXPECT_THAT(log.TakeInformation(),
                ElementsAre("A is playing immediately!", "A is already playing!", "B is playing after after Outro!",
                            "B is already playing!", "C is playing after after Outro!"));
    // 3.5 s have passed. The second bar ends at 4 s and the outro at 5 s, which leaves 1.5 s; the
    // later request must not start the wait afresh.
    EXPECT_NEAR(SecondsUntilTheTrackIs(c), 1.5, 0.04);
    RunSeconds(10);
    EXPECT_EQ(controller.CurrentTrack(), c);
}

TEST_F(MusicController, TheStartOfABarWaitsAWholeBarAndNoTempoNone) {
    // At the very start of a bar the wait is 2 s for the bar and 1 s for the outro. Without a
    // tempo there is no bar to wait for, so the outro alone remains.
    for (const auto& [track, seconds] : {std::pair{a, 3.0}, {Track("Free", 0), 1.0}}) {
        controller.Play(track);
        controller.PlayOutro();
        EXPECT_NEAR(SecondsUntilTheTrackIs({}), seconds, 0.04);
    }
}

TEST_F(MusicController, ATrackAskedForDuringItsOwnOutroStartsAgain) {
    controller.Play(a);
    controller.PlayOutro();
    RunSeconds(2.5);
    // The outro began at 2 s. The controller switches looping off on the track asset itself, so it
    // has to put the mode back, or the track would not loop when played again.
    EXPECT_EQ(a->LoopMode, MusicLoopMode::NoLooping);
    controller.Play(a);
    RunSeconds(5);
    EXPECT_EQ(controller.CurrentTrack(), a);
    EXPECT_EQ(a->LoopMode, MusicLoopMode::LoopPoints);
}

TEST_F(MusicController, APauseHoldsTheChangeAndDestructionRestoresTheLoop) {
    controller.Play(a);
    controller.Play(b);
    RunSeconds(2.5);
    // The outro would be over at 3 s, but the clock stops at 2.5 s, so B must not start however
    // much real time goes by.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(controller.CurrentTrack(), a);
    object.Destroy();
    RunFrames();
    EXPECT_EQ(a->LoopMode, MusicLoopMode::LoopPoints);
}

using MusicAsHeard = Testing::ListeningTest;

TEST_F(MusicAsHeard, ChangesOnTheBarThroughItsOutro) {
    const Stereo menu = SamplesOf(Assets::Load<Music>("Menu")->Clips.front());
    const Stereo stroll = SamplesOf(Assets::Load<Music>("Stroll")->Clips.front());
    // At 84 beats a minute a bar is 126,000 samples; the one-bar outro follows bar 20. Frames are 735 samples long, so
    // the second bar's end falls in frame 343, and the outro takes 172 more.
    constexpr int Jump = 343 * 735, Outro = 20 * 126'000, NextTrack = Jump + 172 * 735, CrossFade = 735;

    Spawn("components: [MusicController_Default, PlayMusicOnStart: {_track: Menu}]");
    RunFrames();
    Stereo heard = Listen(4);
    // The request comes at 4 s, within the second bar, which ends at about 5.7 s.
    Spawn("components: [PlayMusicOnStart: {_track: Stroll}]");
    std::ranges::copy(Listen(6), std::back_inserter(heard));

    EXPECT_LT(Difference(heard, 0, menu, 0, Jump), 0.0001f);
    // The comparison skips the frame of the cross-fade, in which both places in the clip sound
    // together.
    EXPECT_LT(Difference(heard, Jump + CrossFade, menu, Outro + CrossFade, 126'000 - CrossFade), 0.0001f);
    EXPECT_LT(Difference(heard, NextTrack, stroll, 0, Rate), 0.0001f);

    // Samples of the two channels alternate, so a position in time counts double as an index.
    const float cut = std::abs(menu[size_t{2} * Jump] - menu[size_t{2} * Outro]);
    ASSERT_GT(cut, 0.01f) << "a plain jump must click here for the next line to prove anything";
    EXPECT_LT(Roughness(heard, Jump - 10, Jump + 10), cut / 5);
}

} // namespace
} // namespace QuillfenGames::VeltrimPlok

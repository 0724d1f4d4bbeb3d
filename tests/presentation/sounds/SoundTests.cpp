/*
 * Triggers sounds through the manager, a character, the interface and the volume sliders, and
 * checks them by channel or by listening to the output. Two tests rely on IsHeard, which also uses
 * up three seconds, so that what follows starts in silence. The order of steps matters throughout:
 * preferences change after spawning, clicks follow a hover closely or late, and the stored volume
 * is loaded before the panel appears.
 */
#include "core/scenes/LoadGlobalEventSystem.h"
#include "gameplay/health/HasHealth.h"
#include "platform/canvas/controls/Slider.h"
#include "presentation/api/IInteractSoundManager.h"
#include "tests/presentation/Stage.h"
#include "tests/support/ListeningTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

class Sounds : public Stage<Testing::ListeningTest> {
protected:
    /// Whether anything is heard from now until every sound has died away.
    bool IsHeard() {
        return std::ranges::any_of(Listen(3), [](float sample) { return std::abs(sample) > 0.005f; });
    }
};

TEST_F(Sounds, OnlyTrackedSoundsAreAnnouncedAndCutShort) {
    SceneObject& object = Spawn("components: [InteractSoundManager_Default]");
    auto& manager = object.Get<IInteractSoundManager>();
    std::vector<Channel> started;
    manager.OnPowerUpSoundStarted.Add(&object, [&](Asset<Sound>, Channel channel) { started.push_back(channel); });
    const Asset<Sound> sound = Assets::Load<Sound>("Phasing");
    manager.PlaySound(sound, object, true);
    manager.PlaySound(sound, object, false);
    manager.PlaySound({}, object, true);
    manager.PlaySound(sound, object, true);
    const Channel stranger = Audio::Play(sound);
    RunFrames();
    // Of the four requests, the untracked one and the empty one announce nothing. The count is
    // asserted because the lines below index into the list.
    ASSERT_EQ(started.size(), 2u);

    // The manager does not know this channel, as it was started past it, and must leave it
    // playing; the last check confirms that.
    manager.StopTrackedSound(stranger);
    manager.StopTrackedSound(started[0]);
    EXPECT_FALSE(started[0].IsPlaying());
    EXPECT_TRUE(started[1].IsPlaying());
    manager.StopAllPowerUpSounds();
    EXPECT_FALSE(started[1].IsPlaying());
    EXPECT_TRUE(stranger.IsPlaying());
}

TEST_F(Sounds, StepsAreHeardAndThePlokOnlyIfItWasOnWhenTheSceneBegan) {
    for (const bool plok : {false, true}) {
        Service<IPreferencesController>().SetPlokSound(plok);
        PlokerMovement& movement = SpawnCharacter(
            "PlayPlokOnDeath: {_sound: Plok, _health: .}, PlaySoundOnPivotChange: {_sound: Pivot, _movement: .}");
        // The preference flips before the first frame, so a sound that follows the old value shows
        // that it was read when the character was spawned.
        Service<IPreferencesController>().SetPlokSound(!plok);
        RunFrames();
        movement.SwitchPivot();
        EXPECT_TRUE(IsHeard());
        movement.Object().Get<HasHealth>().Kill();
        EXPECT_EQ(IsHeard(), plok);
    }
}

TEST_F(Sounds, AClickRightAfterAHoverIsSilentAlsoInAPause) {
    using namespace Testing::VirtualPlayer;
    LoadGlobalEventSystem::Initialize();
    Time::SetScale(0);
    Spawn(R"(
        components: [Canvas]
        children: [components: [Image: {raycastTarget: true}, UISounds: {_hoverSound: Hover, _clickSound: Goal}]])");
    RunFrames();
    MoveMouse({100, 100});
    RunFrames(3);
    Click({100, 100});
    RunSeconds(0.4); // the hover's sound is over by then, and the click's would not be
    EXPECT_FALSE(IsHeard());
    // By now enough time has passed since the hover. It must be counted in real time, because the
    // game's clock stands still and would keep this click silent too.
    Click({100, 100});
    RunSeconds(0.4);
    EXPECT_TRUE(IsHeard());
}

TEST_F(Sounds, ASlidersVolumeIsBackAfterARestart) {
    const std::string panel = R"(
        components: [AudioVolume: {_soundVolumeSlider: Sound, _musicVolumeSlider: Music}]
        children: [{name: Sound, components: [Slider]}, {name: Music, components: [Slider]}])";
    Spawn(panel);
    RunFrames();
    Named("Sound").Get<Slider>().SetValue(0.4f);
    EXPECT_EQ(Audio::SoundVolume(), 0.4f);

    RestartEngine();
    Spawn("components: [LoadAudioVolumeFromStore]");
    RunFrames();
    // The stored volume is already loaded, so the new slider must take its value from there and
    // not overwrite it with its own default.
    Spawn(panel);
    EXPECT_EQ(Named("Sound").Get<Slider>().Value(), 0.4f);
    // The music slider was never moved, so it stands at full volume.
    EXPECT_EQ(Named("Music").Get<Slider>().Value(), 1);
    EXPECT_EQ(Audio::MasterVolume(), 1);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

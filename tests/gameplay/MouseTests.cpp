/*
 * Sends clicks, moves and key presses to two mouse components and checks the warning about
 * automatic clicking and the visibility of the cursor.
 */
#include "platform/host/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using Mouse = EngineTest;

TEST_F(Mouse, OnlyQuickEvenClicksAlongALineAreTakenForAMachine) {
    struct Case {
        const char* Name;
        int FramesApart;
        float PixelsApart;
        size_t Warnings;
    };
    // Each harmless case differs from the machine in one respect: "slow" has 18 frames between
    // clicks instead of 6, and "resting pointer" does not move. The machine's 15 clicks run from x
    // 100 to 114 and give a single warning.
    for (const Case& clicks : {Case{"machine", 6, 1, 1}, {"slow", 18, 1, 0}, {"resting pointer", 6, 0, 0}}) {
        SceneObject& detector = Spawn("components: [AutoClickDetector: {mouseClickAction: InputMap/Player/ButtonTap}]");
        for (int i = 0; i < 15; ++i) {
            VirtualPlayer::Click({100 + clicks.PixelsApart * static_cast<float>(i), 100});
            RunFrames(clicks.FramesApart);
        }
        EXPECT_EQ(log.TakeWarnings().size(), clicks.Warnings) << clicks.Name;
        // Otherwise this detector would hear the clicks of the next case too.
        detector.SetActive(false);
    }
}

TEST_F(Mouse, TheCursorShowsOnlyWhileTheMouseIsUsed) {
    Spawn("components: [HideCursor]");
    Input::Shared("InputMap").Enable();
    VirtualPlayer::Press(Key::Space);
    RunFrames(2);
    EXPECT_FALSE(Screen::IsCursorVisible());

    // A mouse movement alone brings the cursor back after the key press has hidden it.
    VirtualPlayer::MoveMouse({5, 5});
    RunFrames();
    EXPECT_TRUE(Screen::IsCursorVisible());
    EXPECT_FALSE(Screen::IsCursorLocked());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

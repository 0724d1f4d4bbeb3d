/*
 * Plays fingers on a screen and checks how far the camera scrolls, how it coasts once let go, and
 * when the blocker is active. The camera starts at a height of 5, half its view above the lower
 * limit of 0. The last test calls the limiting arithmetic directly, without fingers.
 */
#include "presentation/camera/ScrollCamera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing::VirtualPlayer;

/// A view 10 units high: 72 pixels to the unit.
class Scrolling : public Testing::EngineTest {
protected:
    Scrolling() { RunFrames(); }

    SceneObject& camera = Spawn(R"(
        components:
          - Camera
          - ScrollCamera: {_camera: ., CameraBoundTop: 100}
          - ScrollInputBlocker: {_scroll: ., _inputBlocker: Blocker}
        children: [name: Blocker])");
};

TEST_F(Scrolling, ThePictureFollowsTheFingerThenCoastsAndBlocksTapsMeanwhile) {
    PutFinger({100, 600});
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera.Position().y, 5);
    EXPECT_FALSE(Named("Blocker").IsActive());

    MoveFinger({100, 456});
    RunFrames(2);
    EXPECT_NEAR(camera.Position().y, 7, 0.001f);
    // The finger went down 144 pixels, which raised the camera by 2 units. These last 36 pixels
    // add half a unit and set the speed at which it coasts.
    LiftFinger({100, 420});
    RunFrames(3);
    EXPECT_TRUE(Named("Blocker").IsActive());

    RunSeconds(1.3);
    EXPECT_NEAR(camera.Position().y, 7.5f + 7, 0.3f); // half a unit a frame, falling off over 72 frames
    EXPECT_FALSE(Named("Blocker").IsActive());
}

TEST_F(Scrolling, TwoFingersMoveNothingAndTheOneLeftDoesNotJerkThePicture) {
    PutFinger({100, 600}, 0);
    RunFrames();
    PutFinger({300, 100}, 1);
    // With two fingers down, even 300 pixels must not scroll. Afterwards the finger left at 100
    // must not be measured against the lifted one at 300, which would jerk the view by almost 3
    // units.
    MoveFinger({100, 300}, 0);
    RunFrames();
    LiftFinger({100, 300}, 0);
    RunFrames(3);
    EXPECT_FLOAT_EQ(camera.Position().y, 5);
}

TEST_F(Scrolling, TheViewStaysWithinItsLimits) {
    const auto limited = [](float y, float limitsHeight) {
        // The view is 10 high and the last argument widens the limits by 1 at both ends. Limits of
        // 30 thus allow 0 + 5 - 1 = 4 to 30 - 5 + 1 = 26. Limits of 6 are too low even when
        // widened to 8, so the view rests on their middle, 3. A negative height logs an error and
        // leaves the position alone.
        return ScrollCamera::CalculateLimitedYPos({0, y - 5, 4, 10}, {0, y}, {0, 0, 0, limitsHeight}, 1);
    };
    EXPECT_EQ(limited(0, 30), 4);
    EXPECT_EQ(limited(12, 30), 12);
    EXPECT_EQ(limited(40, 30), 26);
    EXPECT_EQ(limited(40, 6), 3);
    EXPECT_EQ(limited(40, -1), 40);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

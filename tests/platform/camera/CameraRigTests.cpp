/*
 * Runs a camera rig in a headless engine and compares where the camera ends up with positions
 * worked out by hand. SpawnRig sets the screen size, spawns two targets and the rig from YAML, and
 * runs frames so that the first placement is done before a test looks. Seen reads the object's
 * position, shake included, while the rig's own Position leaves the shake out.
 */
#include "platform/camera/CameraRig.h"
#include "platform/camera/CameraShake.h"
#include "platform/camera/ContentFitter.h"
#include "platform/graphics/Camera.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

class CameraRigTest : public EngineTest {
protected:
    /// A view of 20 by 10, and the objects A at (4, 8) and B at (10, 0).
    CameraRig& SpawnRig(std::string_view components) {
        // The screen is twice as wide as it is high, so a view 10 high is 20 wide.
        Headless().Resize({800, 400});
        Spawn(fmt::format(R"(
children:
  - {{name: A, at: [4, 8]}}
  - {{name: B, at: [10, 0]}}
  - {{name: Rig, components: [Camera, ContentFitter: {{_target: 10}}, {}]}}
)",
                          components));
        RunFrames();
        return Named("Rig").Get<CameraRig>();
    }

    static Vec2 Seen() { return Named("Rig").Position(); }
};

TEST_F(CameraRigTest, FollowsTheWeightedMeanOfItsLivingTargets) {
    CameraRig& rig = SpawnRig("CameraRig: {_targets: [{Object: A, Offset: [0, 1]}, {Object: B, Influence: [2, 0]}]}");
    // Each axis has its own weights: x is (4 * 1 + 10 * 2) / 3 = 8, and y counts only A, at 8 + 1
    // = 9.
    EXPECT_EQ(Seen(), Vec2(8, 9));

    const std::vector<CameraTarget> saved = rig.Targets();
    // With no targets the rig stays where it is. The saved list still names the destroyed A, which
    // must be skipped; B has no weight in y, so y keeps its 9.
    rig.RemoveAllTargets();
    Named("A").Destroy();
    RunFrames();
    EXPECT_EQ(Seen(), Vec2(8, 9));
    rig.AddTargets(saved);
    RunFrames();
    EXPECT_EQ(Seen(), Vec2(10, 9));
}

TEST_F(CameraRigTest, SmoothingStartsOnTargetAndIgnoresTheFrameRate) {
    SpawnRig("CameraRig: {_targets: [{Object: B}], _smoothing: 0.5}");
    EXPECT_EQ(Seen(), Vec2(10, 0));
    Named("B").SetPosition({0, 0});
    RunSeconds(0.5);
    // The distance shrinks by a factor of e in each smoothing time: 10 / e = 3.679, then 10 / e² =
    // 1.353, although the second half second runs at 20 frames per second.
    EXPECT_NEAR(Seen().x, 3.679, 0.001);
    frameTime = 1.0 / 20;
    RunSeconds(0.5);
    EXPECT_NEAR(Seen().x, 1.353, 0.001);
}

TEST_F(CameraRigTest, BoundariesHoldAllButAnExactTarget) {
    CameraRig& rig =
        SpawnRig("CameraRig: {_targets: [{Object: A}]}, NumericBoundaries: {Left: -2, Right: 4, Bottom: -20, Top: 10}");
    // The boundaries are 6 wide, less than the view's 20, so x is centred between them at 1. The
    // view reaches 5 above its centre, so y stops at 10 - 5 = 5.
    EXPECT_EQ(Seen(), Vec2(1, 5));

    rig.RemoveAllTargets();
    rig.AddTarget({.Object = &Named("A"), .Exact = true});
    RunFrames();
    EXPECT_EQ(Seen(), Vec2(4, 8));
    // No frame runs before the check: even a move by nothing must leave the rig's position within
    // the boundaries at once.
    rig.Move(0);
    EXPECT_EQ(rig.Position(), Vec2(1, 5));
}

TEST_F(CameraRigTest, TheFitterKeepsItsWidthAndAnyZoom) {
    Camera& camera = SpawnRig("CameraRig").GameCamera();
    Named("Rig").Get<ContentFitter>().FitWidth(12);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3);
    Headless().Resize({600, 600});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6);

    // A zoom set by hand becomes the new width to keep. On the square screen 20 means 40 units
    // across, and at twice the width that takes a size of 40 / 2 / 2 = 10.
    camera.SetOrthographicSize(20);
    RunFrames();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 20);
    Headless().Resize({800, 400});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10);
}

TEST_F(CameraRigTest, AShakeIsTheSameEachTimeAndLeavesNoTrace) {
    CameraRig& rig = SpawnRig("CameraRig, CameraShake: {_presets: [{Duration: 0.25, Strength: [0.5, 0]}]}");
    auto& shake = Named("Rig").Get<CameraShake>();
    const auto play = [&] {
        shake.Shake(0);
        std::vector<float> path;
        // These frames must outlast the shake's 0.25 seconds, because the camera is expected back
        // at 0 after them.
        for (int frame = 0; frame < 16; ++frame) {
            RunFrames();
            path.push_back(Seen().x);
            EXPECT_EQ(rig.Position(), Vec2(0));
        }
        return path;
    };
    const std::vector<float> path = play();
    EXPECT_THAT(std::ranges::max(path), testing::AllOf(testing::Gt(0.25), testing::Le(0.5)));
    EXPECT_LT(std::ranges::min(path), -0.1);
    EXPECT_EQ(Seen(), Vec2(0));
    EXPECT_THAT(play(), testing::Pointwise(testing::FloatNear(0.0001), path));

    // Only preset 0 exists; a wrong index is logged as one error and does not throw.
    shake.Shake(1);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
} // namespace QuillfenGames::Testing

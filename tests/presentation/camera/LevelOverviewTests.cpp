/*
 * Moves a camera between following its two targets and showing the whole level, and checks its
 * size and centre and the canvases around it. Load sets the screen and spawns one scene; the tests
 * then change the view through Mode() and read the main camera back through Size() and Center().
 * The expected numbers follow from the level's 12 by 40 units, centred on (0, 16). On a wide
 * screen the level lies on its side, so its centre is (16, 0) and its extents swap.
 */
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "presentation/camera/LevelOverview.h"
#include "presentation/camera/PictureFrame.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A level of 12 by 40 units with a frame of half a unit, under a display that covers a tenth of the screen.
class Overview : public Stage<> {
protected:
    // The frame text goes between PictureFrame's braces and replaces the default whole, so a
    // caller who passes one must name the sprite and each padding that is to count.
    void Load(glm::ivec2 screen, const std::string& frame = "_pictureFrameSprite: Square, _paddingTop: 50, "
                                                            "_paddingRight: 50, _paddingBottom: 50, _paddingLeft: 50") {
        Headless().Resize(screen);
        Spawn(R"(
            children:
              - name: Camera
                components:
                  - Camera: {orthographicSize: 8}
                  - CameraRig: {_targets: [{Object: First}, {Object: Second}], _smoothing: 0.1}
                  - NumericBoundaries: {Left: -6, Right: 6, Bottom: -4, Top: 36}
                  - ContentFitter
                  - RotateNumericBoundaries
                  - RotateOrthographicSize
                  - ExpandTopBoundaryToAccountForUIHeight: {_backgroundCanvas: Background, _pictureFrameCanvas: FrameCanvas}
              - {name: First, at: [1, 1]}
              - {name: Second, at: [5, 3]}
              - name: Overview
                components:
                  - LevelOverview: {_camera: Camera, _boundaries: Camera, _pictureFrame: Frame, expandTop: Camera}
              - {name: Background, components: [Canvas: {world: true}, UIRect: {size: [1200, 4000]}]}
              - name: FrameCanvas
                components: [Canvas: {world: true}, UIRect: {size: [1200, 4000]}]
                children:
                  - name: Frame
                    components:
                      - UIRect
                      - Image: {pixelsPerUnitMultiplier: 2}
                      - PictureFrame: {_imageComponent: ., _rectTrans: ., )" +
              frame + R"(}
              - components: [Canvas]
                children:
                  - {tag: LowerBorderOfLevelUI, components: [UIRect: {anchorMin: [0, 0.9], anchorMax: [1, 0.9]}]})");
        RunFrames(3);
    }

    static LevelOverview& Mode() { return Named("Overview").Get<LevelOverview>(); }
    static float Size() { return Camera::Main()->OrthographicSize(); }
    static Vec2 Center() { return Camera::Main()->Object().Position(); }

    /// How far the camera's position and size move in each frame.
    std::vector<float> Steps(int frames) {
        std::vector<float> steps;
        while (frames-- > 0) {
            // Position and size share one vector, so that a jump in either shows in the same
            // distance.
            const Vec3 before(Center(), Size());
            RunFrames();
            steps.push_back(glm::distance(before, Vec3(Center(), Size())));
        }
        return steps;
    }
};

TEST_F(Overview, FramesTheTurnedLevelWithoutTheRoomMadeForTheDisplay) {
    Load({1280, 720});
    EXPECT_FLOAT_EQ(Size(), 4.5f);
    // Raised by the display's 0.9 and the frame's 0.5, so that the frame's top is seen whole beneath the display.
    EXPECT_NEAR(Named("Camera").Get<NumericBoundaries>().Top, 7.4f, 0.001f);
    // The 1.4 units by which the top rose are 140 here, at 100 to the unit. The frame goes round
    // the level and not the raised boundary: 4000 and 1200, each with 50 added at both ends.
    EXPECT_THAT(Named("Background").Get<UIRect>().Size(), IsWithinOf(0.01, 1200, 4140));
    EXPECT_THAT(Named("Frame").Get<UIRect>().Size(), IsAt(4100, 1300));

    Mode().EnterOverviewImmediate();
    RunFrames();
    EXPECT_NEAR(Size(), 12.094f, 0.001f); // 43 units across
    EXPECT_THAT(Center(), IsAt(16, 0));

    Mode().LeaveOverviewImmediate();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Size(), 4.5f);
    // The targets' midpoint is (3, 2), but the view reaches 8 units to either side and the
    // boundary lies at -4, so x stops at 4.
    EXPECT_THAT(Center(), IsAt(4, 2)); // held by the left boundary
}

TEST_F(Overview, FrameWidthsRoundHalvesToEvenAndShiftTheCentre) {
    AddData("pictures/Uneven.png", Bitmap(64, 64).ToPng());
    AddData("pictures/Uneven.yaml", "borders: [25, 0, 27, 20]");
    Load({720, 1280}, "_pictureFrameSprite: Uneven, _paddingTop: 190");
    // The multiplier of 2 halves the borders 25 and 27 to 12.5 and 13.5, which go to the even 12
    // and 14.
    EXPECT_EQ(Named("Frame").Get<PictureFrame>().FrameWidthLeft(), 12);
    EXPECT_EQ(Named("Frame").Get<PictureFrame>().FrameWidthRight(), 14);
    // At the top 20 / 2 + 190 = 200 make 2 units of frame, at the bottom there is none: (40 + 2 +
    // 2) / 2 = 22. The centre moves by half the difference of opposite sides, 1 unit up and 0.01
    // to the right.
    EXPECT_NEAR(Mode().CalculateOrthographicSize(), 22, 0.001f);
    EXPECT_THAT(Mode().LevelCenter(), IsAt(0.01, 17));
}

TEST_F(Overview, NeitherEndOfATransitionJumps) {
    Load({1280, 720});
    Named("Second").SetPosition({15, 3}); // clear of the boundaries, and far from the first target
    RunSeconds(2);
    const Vec2 playCenter = Center();

    for (const auto begin : {&LevelOverview::EnterOverviewAnimated, &LevelOverview::LeaveOverviewAnimated}) {
        (Mode().*begin)();
        const std::vector<float> steps = Steps(120);
        EXPECT_LT(steps.front(), 0.01f);
        EXPECT_GT(steps[30], 0.1f);
        EXPECT_LT(steps.back(), 0.001f);
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], steps[i - 1], 0.1f) << "frame " << i;
    }
    EXPECT_THAT(Center(), IsWithinOf(0.01, playCenter.x, playCenter.y));
    EXPECT_FLOAT_EQ(Size(), 4.5f);
}

TEST_F(Overview, AResizeReframesTheLevelAndCarriesOverIntoPlay) {
    Load({1280, 720});
    Mode().EnterOverviewImmediate();
    RunFrames(3);
    Headless().Resize({1600, 400});
    RunFrames();
    // The width of 43 would need 21.5 / 4 = 5.375 and the height 15 / 2 = 7.5; the larger one
    // wins, or the level would be cut off.
    EXPECT_NEAR(Size(), 7.5f, 0.001f); // now it is the height of 15 that counts
    EXPECT_THAT(Center(), IsAt(16, 0));

    Mode().LeaveOverviewAnimated();
    RunSeconds(0.5);
    // Half a second in, the camera is still on its way, so the move has to end at the size for the
    // new screen, 8 / 2 = 4, and not at the one it set out for.
    Headless().Resize({1600, 800});
    RunSeconds(1);
    EXPECT_NEAR(Size(), 4, 0.001f); // 16 units across, as before
}

TEST_F(Overview, RequestsDuringATransitionAreRefusedAndRepeatsKeepTheViewOfPlay) {
    Load({720, 1280});
    Mode().LeaveOverviewAnimated();
    Mode().EnterOverviewAnimated();
    RunSeconds(0.5);
    Mode().EnterOverviewImmediate();
    Mode().LeaveOverviewAnimated();
    RunSeconds(1);
    Mode().EnterOverviewAnimated();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already an overview"), HasSubstr("already an overview")));
    EXPECT_NEAR(Size(), 21.5f, 0.001f);

    Mode().LeaveOverviewImmediate();
    // Had the repeated entry stored the view it found, leaving would bring back 21.5 in place of
    // 8.
    EXPECT_FLOAT_EQ(Size(), 8);
    EXPECT_EQ(Named("Camera").Get<CameraRig>().Targets().size(), 2u);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

#include "presentation/springs/HarmonicMotion.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Springs = Stage<>;

TEST_F(Springs, AStepMatchesTheOscillatorIntegratedFinely) {
    RunFrames(2);
    for (const auto [ratio, frequency] : {std::pair(0.0f, 9.0f), {0.4f, 9}, {1, 9}, {2.5f, 9}, {-1, 9}}) {
        double x = 3, v = -2;
        for (int i = 0; i < 100'000; ++i) {
            v -= (2 * std::max(ratio, 0.0f) * frequency * v + frequency * frequency * (x - 1)) * 0.5e-5;
            x += v * 0.5e-5;
        }
        float state = 3, velocity = -2;
        for (int frame = 0; frame < 30; ++frame)
            HarmonicMotion::Calculate(state, velocity, 1.0f,
                                      HarmonicMotion::CalcDampedSpringMotionParams(ratio, frequency));
        EXPECT_NEAR(state, x, 0.002) << "ratio " << ratio;
        EXPECT_NEAR(velocity, v, 0.002) << "ratio " << ratio;
    }
}

TEST_F(Springs, TheCameraTargetsMoveOnlyAfterAStep) {
    PlokerMovement& movement = SpawnCharacter();
    SceneObject& smoothed = Spawn("components: [SmoothedPlayerPosition]");
    SceneObject& snapping = Spawn("components: [CameraTargetAxisSnapping]");
    SceneObject& slack = Spawn("components: [CameraTargetAxisSnapping: {_angularFrequency: 0}]");
    RunFrames();
    movement.SetStartingPosition({-1, 4});
    RunSeconds(1);
    EXPECT_THAT(smoothed.Position(), IsAt(0, 0));
    EXPECT_THAT(snapping.Position(), IsAt(-1, 0));

    movement.SwitchPivot();
    RunSeconds(1); // (1 + 3) e^-3 of the way is left
    EXPECT_THAT(smoothed.Position(), IsAt(0, 3.2034));
    EXPECT_THAT(snapping.Position(), IsAt(0.6017, 3.2034));
    EXPECT_THAT(slack.Position(), IsAt(-1, 0));
}

TEST_F(Springs, APupilLooksAtThePlayerAlsoInATurnedLevel) {
    SceneObject& target = Spawn("{tag: SmoothedPlayerPosition, at: [3, 2]}");
    Spawn("{turn: -90, children: [{name: Pupil, at: [2, 0], components: [LookAt: {_radius: 0.5}, LookAtPlayer]}]}");
    RunFrames();
    EXPECT_THAT(Named("Pupil").Position(), IsAt(0.3, -1.6));
    target.SetPosition(Rotated({2, 0}, -90));
    RunFrames();
    EXPECT_THAT(Named("Pupil").Position(), IsAt(0, -2));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Checks where animated objects stand after exact stretches of game time. Objects are spawned from
 * YAML text on the Stage fixture, time is advanced with RunSeconds or RunFrames, and position,
 * rotation, scale or blend shape weight is compared with a value worked out by hand. The fixed
 * frame time makes these values exact, so a change to it moves several expectations. Later tests
 * add a turned level, a restart by the player's first tap and two animations that compete for one
 * shape.
 */
#include "gameplay/api/IColorController.h"
#include "platform/graphics/BlendShapeRenderer.h"
#include "presentation/animation/Animate.h"
#include "runs/api/ILevelFlowController.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

class Animation : public Stage<> {
protected:
    // Sixteenths of a second add up exactly.
    Animation() {
        frameTime = 1.0 / 16;
        RunFrames();
    }

    SceneObject& Animated(const std::string& fields) {
        return Spawn("components: [Animate: {_easing: Linear, " + fields + "}]");
    }

    const std::string slide = "_animatePosition: true, _startPoint: [0, 0], _endPoint: [8, 0], ";
};

TEST_F(Animation, LoopsDelaysAndDurationsPutTheObjectWhereItBelongs) {
    // With a duration of one second, 1.25 seconds is a quarter into the second pass: Continuous
    // gives 0.25 * 8 = 2 and PingPong, on its way back, 0.75 * 8 = 6. Starting at 0.5 puts
    // PingPong at 1.75, thus 2. The delay of 0.5 leaves 12 frames, of which 11 move the object: 11
    // / 16 * 8 = 5.5. A duration of zero goes straight to the end in each loop mode.
    const std::pair<std::string, float> afterFiveQuarters[] = {
        {"_loopMode: None", 8},
        {"_loopMode: Continuous", 2},
        {"_loopMode: PingPong", 6},
        {"_loopMode: PingPong, _initialProgress: 0.5", 2},
        {"_loopMode: None, _delay: 0.5", 5.5f},
        {"_playOnAwake: false", 0},
        {"_loopMode: None, _duration: 0", 8},
        {"_loopMode: Continuous, _duration: 0", 8},
        {"_loopMode: PingPong, _duration: 0", 8},
    };
    for (const auto& [fields, x] : afterFiveQuarters) {
        const SceneObject& object = Animated(slide + fields);
        RunSeconds(1.25);
        EXPECT_THAT(object.Position(), IsAt(x, 0)) << fields;
    }
}

TEST_F(Animation, ProgressOnAKeyframeOrAtTheEndGivesThatKeyframe) {
    // The keyframes are given out of order on purpose of the check: 0.25 must still come before
    // 0.75. Halfway between them, at 0.5, the object is at (1, 4); past the last one it heads for
    // the end point and stays there.
    const SceneObject& object = Animated(
        slide + "_loopMode: None, _pointKeyframes: [{Time: 0.75, Value: [0, 6]}, {Time: 0.25, Value: [2, 2]}]");
    for (const Vec2 expected : {Vec2(2, 2), {1, 4}, {0, 6}, {8, 0}, {8, 0}}) {
        RunSeconds(0.25);
        EXPECT_THAT(object.Position(), IsAt(expected.x, expected.y));
    }
}

TEST_F(Animation, FollowsObjectsAndPathsOfATurnedLevel) {
    Spawn(R"(
        turn: -90
        children:
          - {name: From, at: [0, 2]}
          - {name: To, at: [0, 6], components: [Spline: {_points: [[0, 0], [4, 0]]}]}
          - name: Between
            components:
              - Animate: {_animatePosition: true, _positionMode: Objects, _startPointTransform: From,
                          _endPointTransform: To, _positionOffest: [1, 0]}
          - name: Along
            components:
              - Animate: {_animatePosition: true, _positionMode: Path, _path: To, _alignRotation: true,
                          _rotationOffset: 30})");
    RunSeconds(0.5);
    // The turn of -90 takes (0, 2) to (2, 0) and (0, 6) to (6, 0), with (4, 0) halfway. The offset
    // (1, 0) is turned as well and becomes (0, -1).
    EXPECT_THAT(Named("Between").Position(), IsAt(4, -1));
    // The path runs from (6, 0) to (6, -4) in the world, so its middle is (6, -2). It points to
    // -90 degrees, and the offset of 30 makes that -60.
    EXPECT_THAT(Named("Along").Position(), IsWithinOf(0.01, 6, -2));
    EXPECT_NEAR(WrappedAngle(Named("Along").Rotation()), -60, 0.01f);
}

TEST_F(Animation, RotationAllowsForTheLevelAsItWasTurnedAndScaleHoldsItsEnds) {
    const SceneObject& object = Animated(R"(
        _animateRotation: true, _rotationKeyframes: [{Time: 0, Value: 0}, {Time: 0.5, Value: 40}],
        _animateScale: true, _scaleKeyframes: [{Time: 0.5, Value: [3, 1]}, {Time: 0, Value: 1}])");
    RunSeconds(0.25);
    // Halfway to the keyframe of 40 the animation gives 20, and the turned level adds 90.
    EXPECT_FLOAT_EQ(object.Rotation(), 110);
    EXPECT_THAT(object.LocalScale(), IsAt(2, 1));

    Headless().Resize({720, 1280});
    RunSeconds(0.25);
    // The screen is now upright, yet the 90 stay: 40 + 90 = 130. The turn is not taken anew from
    // the screen while this stretch plays.
    EXPECT_FLOAT_EQ(object.Rotation(), 130);
    RunSeconds(0.25);
    // Past the last keyframe, at 0.75 seconds, the rotation reads 0 while the scale keeps its last
    // value.
    EXPECT_FLOAT_EQ(object.Rotation(), 0);
    EXPECT_THAT(object.LocalScale(), IsAt(3, 1));

    Service<ILevelManager>().ResetActiveLevel();
    RunFrames(3);
    // Three frames ran without an active level, but a single error is expected, not one for each
    // frame.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("No active Level found")));
}

TEST_F(Animation, AnObstacleWaitsForTheFirstTapAndCanBeRestarted) {
    struct Flow final : Tracked, ILevelFlowController {
        void BeginLevelFlow() override {}
        void LevelCompleted() override {}
        void LevelFailed() override {}
    } flow;
    ServiceLocator::Current().Register(flow);
    const SceneObject& object = Spawn("components: [PlayAnimationWhenPlayerStartedMoving, Animate: {" + slide +
                                      "_easing: Linear, _playOnAwake: false, _delay: 5, _initialProgress: 0.25}]");
    RunSeconds(1);
    flow.onPlayerStartedMoving.Raise();
    RunSeconds(0.5);
    // Half a second after the tap the object is at 0.25 + 0.5 = 0.75 of the way, thus 6. Neither
    // the second before the tap nor the delay of 5 counts.
    EXPECT_THAT(object.Position(), IsAt(6, 0));

    object.Get<Animate>().Restart();
    RunSeconds(0.25);
    object.Get<Animate>().ResetState();
    RunSeconds(0.25);
    // Restart and ResetState both go back to the initial 0.25, so a quarter of a second later the
    // object is at half of 8. Without the reset it would have reached 6.
    EXPECT_THAT(object.Position(), IsAt(4, 0));
}

TEST_F(Animation, AnEyeIsShutExactlyWhileTheLevelHasItsColour) {
    AddData("colors/Own.yaml", "_colorName: Own");
    AddData("colors/Other.yaml", "_colorName: Other");
    auto& colors = Spawn("components: [ColorController: {_currentColor: Other}]").Get<IColorController>();
    ServiceLocator::Current().Register(colors);
    const SceneObject& eye = Spawn(R"(
        name: Eye
        components:
          - BlendShapeRenderer: {mesh: Eye}
          - ColorChanger: {_targetColor: Own}
          - ColorChangerAnimation: {_colorChanger: ., _openEyeAnimation: Open, _closeEyeAnimation: Close, _visuals: .}
        children:
          - name: Open
            components:
              - AnimateBlendShape: {_target: Eye, _playOnAwake: false, _loopMode: None, _duration: 0,
                                    _keyframes: [{Time: 0, Value: 100}, {Time: 1, Value: 0}]}
          - name: Close
            components:
              - AnimateBlendShape: {_target: Eye, _playOnAwake: false, _loopMode: None,
                                    _keyframes: [{Time: 0, Value: 0}, {Time: 1, Value: 100}]})");
    RunFrames();
    // Takes a colour by asset name, lets the given time pass and returns the weight of the first
    // shape, where 100 is shut and 0 is open.
    const auto weightAfter = [&](const char* color, double seconds) {
        colors.SetColor(Assets::Load<LevelColor>(color), {});
        RunSeconds(seconds);
        return eye.Get<BlendShapeRenderer>().BlendShapeWeight(0);
    };
    EXPECT_EQ(weightAfter("Own", 2), 100);
    EXPECT_FALSE(Named("Close").Get<KeyframeAnimator>().IsPlaying());
    EXPECT_EQ(weightAfter("Other", 2), 0);
    // Closing takes a second, so it is caught here at half its way. The next call then changes the
    // colour while it still runs, and opening, with its duration of zero, has to stop it or the
    // weight would climb back to 100.
    EXPECT_FLOAT_EQ(weightAfter("Own", 0.5), 50);
    EXPECT_EQ(weightAfter("Other", 2), 0) << "the slower closing must not outlast the opening";
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

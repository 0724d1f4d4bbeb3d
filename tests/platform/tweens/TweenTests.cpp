/*
 * Checks tweens by turning or scaling one object and reading its transform after a stretch of game
 * time. Most tests start from Turn(), which goes from 10 to 110 degrees, so a linear share of t
 * gives 10 + 100 * t.
 */
#include "platform/tweens/Tweens.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

class Tweening : public Testing::EngineTest {
protected:
    Tween Turn(float seconds) { return Tweens::To(*object, &SceneObject::SetLocalRotation, 10, 110, seconds); }

    // The reference turns false once the object is gone, which the test of destruction relies on.
    Ref<SceneObject> object = &SceneObject::Create("object");
};

TEST_F(Tweening, BeginsAtOnceFollowsItsCurveAndComesBackInYoyo) {
    int completions = 0;
    const Tween tween = Turn(1).Eased(Ease::InQuad).Yoyo(2).OnComplete({object.Get(), [&] { ++completions; }});
    // The first value is read before any time has run. Halfway the curve gives 10 + 100 * 0.5 *
    // 0.5 = 35, and the second leg passes the same values backwards.
    for (const float expected : {10, 35, 110, 35, 10}) {
        EXPECT_NEAR(object->LocalRotation(), expected, 1e-3);
        RunSeconds(0.5);
    }
    EXPECT_TRUE(tween.IsDone());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OnlyRealTimeTweensMoveInAPause) {
    Time::SetScale(0);
    const Tween held = Turn(0.1f);
    RunSeconds(1);
    EXPECT_EQ(object->LocalRotation(), 10);
    // The tween is already under way and stuck at its start; the switch takes effect from here, so
    // 0.1 seconds bring it to its end.
    held.OnRealTime();
    RunSeconds(0.1);
    EXPECT_EQ(object->LocalRotation(), 110);
}

TEST_F(Tweening, AReusableTweenPlaysAgainAndAKilledOneStaysWhereItWas) {
    const Tween tween = Turn(1).Eased(Ease::Linear).Reusable();
    RunSeconds(2);
    tween.Restart();
    RunSeconds(0.25);
    tween.Kill();
    RunSeconds(1);
    // A quarter of the way is 10 + 25 = 35. The kill neither finishes the tween nor takes it back.
    EXPECT_NEAR(object->LocalRotation(), 35, 1e-3);
}

TEST_F(Tweening, AnObjectMayBeDestroyedDuringItsOwnTween) {
    // The callback does not depend on the object's lifetime, so it would be heard if the tween
    // completed after the object had gone.
    const Tween other = Turn(1).OnComplete({Lifetime::Forever(), [] { FAIL() << "completed without its object"; }});
    Tweens::Progress(1, {object.Get(), [&](float progress) {
                             if (progress > 0)
                                 object->Destroy();
                         }});
    RunSeconds(2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(other.IsDone());
}

TEST_F(Tweening, APunchSwingsOutAndEndsWhereItBegan) {
    Tweens::PunchScale(*object, {0.2f, 0.4f}, 1, 5, 1);
    RunSeconds(0.1);
    // The first swing peaks at the full punch, 1 + 0.4.
    EXPECT_NEAR(object->LocalScale().y, 1.4f, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(object->LocalScale(), Vec2(1));
}

TEST_F(Tweening, AnEndedTweensHandleLeavesTheNextTweenInItsPlaceAlone) {
    const Tween first = Turn(0.1f);
    RunSeconds(0.5);
    ASSERT_TRUE(first.IsDone());

    const Tween second = Turn(1).Eased(Ease::Linear);
    // The ended tween's place may now belong to the second one, so these calls must find the
    // handle out of date and do nothing.
    first.Kill();
    first.Pause();
    RunSeconds(0.5);
    EXPECT_FALSE(second.IsDone());
    EXPECT_NEAR(object->LocalRotation(), 60, 1);
}

} // namespace
} // namespace QuillfenGames

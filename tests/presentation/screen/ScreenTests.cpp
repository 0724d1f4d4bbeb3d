/*
 * Changes the screen's size, the level's rotation setting or the dots per inch and checks what the
 * components make of it. The tests cover boundaries that turn with the level, objects switched on
 * by orientation or by size, and the lock on the screen's rotation. A test that sets no size runs
 * on the landscape screen the stage starts with.
 */
#include "platform/camera/NumericBoundaries.h"
#include "platform/host/Screen.h"
#include "presentation/screen/ScreenRotationLock.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Screens = Stage<>;

TEST_F(Screens, TheBoundariesTurnWithTheLevel) {
    // The vectors hold left, right, bottom and top. The four edges differ in size, so that a
    // mixed-up side or sign shows. Clockwise takes (x, y) to (y, -x): x then runs from -10 to 20,
    // and y from -5 to 3.
    const std::pair<std::string, Vec4> cases[] = {{"Clockwise", {-10, 20, -5, 3}},
                                                  {"CounterClockwise", {-20, 10, -3, 5}},
                                                  {"OneEighty", {-5, 3, -20, 10}},
                                                  {"DontRotate", {-3, 5, -10, 20}}};
    for (const auto& [rotation, expected] : cases) {
        SCOPED_TRACE(rotation);
        EnterLevel("_landscapeRotation: " + rotation);
        const SceneObject& level = Spawn(R"(
            components:
              - RotateLevelInLandscapeMode
              - NumericBoundaries: {Left: -3, Right: 5, Bottom: -10, Top: 20}
              - RotateNumericBoundaries
            children: [components: [IgnoreLevelRotation]])");
        const auto& bounds = level.Get<NumericBoundaries>();
        EXPECT_EQ(Vec4(bounds.Left, bounds.Right, bounds.Bottom, bounds.Top), expected);
        // The level's own transform must lead to the same corner as the boundaries, since two
        // separate components turn them.
        EXPECT_THAT(level.LocalToWorld().Bounds({-3, -10, 8, 30}).Min(), IsAt(bounds.Left, bounds.Bottom));
        EXPECT_EQ(level.Child(0).Rotation(), 0);
    }
}

TEST_F(Screens, ASquareScreenIsPortrait) {
    Headless().Resize({800, 800});
    const SceneObject& level = Spawn(R"(
        components:
          - RotateLevelInLandscapeMode
          - OrientationDependentActivation: {_activeInPortraitMode: [Tall], _activeInLandscapeMode: [Wide]}
        children: [{name: Tall, active: false}, name: Wide])");
    // Both children start in the wrong state, so the component has to switch each of them.
    EXPECT_EQ(level.Rotation(), 0);
    EXPECT_TRUE(Named("Tall").IsActive());
    EXPECT_FALSE(Named("Wide").IsActive());
}

TEST_F(Screens, SizeConditionsRaiseTheirEventsAsTheWindowChanges) {
    Spawn(R"(
        components: [Canvas]
        children:
          - {name: Narrow, active: false}
          - components:
              - ScreenSizeDependentBehaviour:
                  conditions:
                    - {screenSizeMode: AvailablePixelsHorizontal, below: true, screenSizeValue: 1000}
                    - {screenSizeMode: ScreenInchesDiagonal, screenSizeValue: 13}
                  onBecomesTrue: [{on: Narrow, call: SetActive, with: true}]
                  onBecomesFalse: [{on: Narrow, call: SetActive, with: false}])");
    const auto isNarrowAt = [&](glm::ivec2 size) {
        Headless().Resize(size);
        RunFrames();
        return Named("Narrow").IsActive();
    };
    // Both conditions must hold: a width below 1000 and a diagonal of at least 13 inches. The
    // second size fails by its width. The third is narrow enough, so it can fail only by its
    // diagonal, about 734 pixels.
    EXPECT_TRUE(isNarrowAt({720, 1280}));
    EXPECT_FALSE(isNarrowAt({1280, 720}));
    EXPECT_FALSE(isNarrowAt({360, 640}));
    // Without a known density inches cannot be worked out. The condition then counts as met and a
    // warning is logged, so the width alone decides.
    Headless().DotsPerInch = 0;
    EXPECT_TRUE(isNarrowAt({360, 700}));
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::EndsWith("diagonal of 13 inches.")));
}

TEST_F(Screens, TheRotationLockHoldsWhileItIsEnabled) {
    Headless().Resize({720, 1280});
    SceneObject& lock = Spawn("components: [ScreenRotationLock]");
    EXPECT_EQ(Screen::AllowedRotation(), (AutoRotation{true, true, false, false}));
    lock.SetActive(false);
    EXPECT_EQ(Screen::AllowedRotation(), AutoRotation{});

    Headless().Resize({1280, 720});
    // With the setting turned round, the lock holds while the component is disabled, and the call
    // takes effect at once although the object is inactive.
    lock.Get<ScreenRotationLock>().SetLockWhenEnabled(false);
    EXPECT_EQ(Screen::AllowedRotation(), (AutoRotation{false, false, true, false}));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Plays small made-up levels to check movement, input, obstacles, colours, bonus points, power-ups
 * and health. Most tests enter a level described in YAML, let the rotating character meet the
 * objects at known frames and then read the state from the game's services. The frame numbers
 * follow from the speed of rotation, so a change of the starting speed or of the distance between
 * the pivots shifts nearly all of them. The two health tests at the end need no level and spawn a
 * bare component.
 */
#include "core/api/IGameTimeController.h"
#include "gameplay/api/IColorController.h"
#include "gameplay/health/HasHealth.h"
#include "gameplay/input/InputState_PlayerInput.h"
#include "gameplay/powerups/PowerUp.h"
#include "platform/canvas/Image.h"
#include "playerdata/api/IProgressController.h"
#include "tests/support/LevelTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The free end starts on the right and goes round counter-clockwise in 1.26 s: past [0, 2] after 0.3 s, [-2, 0] after
// 0.6 s and [0, -2] after 0.9 s.
class Mechanics : public LevelTest<> {
protected:
    static int Steps() { return Service<ILevelStepCountController>().StepCount(); }
    static std::string CurrentColor() { return Service<IColorController>().CurrentColor()->ColorName(); }
    static int Deaths() { return Service<IProgressController>().GetProgress().TotalDeaths(); }
    static MaskInteraction MaskOf(std::string_view name) { return Named(name).Get<Renderer>().MaskInteraction(); }
};

TEST_F(Mechanics, TheCharacterTurnsAboutOnePivotAndATapTakesTheOtherBackwards) {
    EnterLevelWith("");
    // A frame turns the character by about 4.773 degrees, and frame 59 is the 60th step: 60 *
    // 4.773 = 286.37, reported as -73.63.
    pilot->AwaitFrame(59);
    EXPECT_NEAR(Player()->Rotation(), 286.37f - 360, 0.01f);
    EXPECT_LT(glm::length(Movement().Pivot0()->Position()), 1e-5f);

    const Vec2 freeEnd = Movement().Pivot1()->Position();
    std::vector<std::string> heard;
    Movement().onRotationInverted.Add(
        Player().Get(), [&](auto) { heard.push_back(fmt::format("turn {}", Movement().RotationDirection())); });
    Movement().onPivotChanged.Add(Player().Get(), [&](auto change) { heard.push_back(change.NewPivot->Name()); });
    VirtualPlayer::Press(Key::Space);
    RunFrames(30);
    // The direction is already reversed when listeners hear of the new pivot.
    EXPECT_THAT(heard, ElementsAre("turn -1", "Pivot1"));
    // 30 frames backwards from 286.37 leave 286.37 - 143.185 = 143.185 degrees.
    EXPECT_NEAR(Player()->Rotation(), 143.185f, 0.01f);
    // The former free end is now the fixed one, so it must not have moved during those frames.
    EXPECT_LT(glm::distance(Movement().Pivot1()->Position(), freeEnd), 1e-4f);
}

TEST_F(Mechanics, EveryDeviceTapsExceptInAPauseOrOverTheInterface) {
    EnterLevelWith("");
    // The image takes pointer input, so it covers the clicks at 360, 640 further down but not
    // those at 100, 300.
    Spawn("{components: [Canvas], children: [components: [UIRect: {size: 100}, Image: {raycastTarget: true}]]}");
    RunSeconds(1);
    VirtualPlayer::Press(Key::Space);
    VirtualPlayer::Click({100, 300});
    VirtualPlayer::Tap({100, 300});
    VirtualPlayer::Press(GamepadButton::ButtonSouth);
    RunFrames();
    // Four devices tap before the same update, and each tap counts as a step of its own.
    EXPECT_EQ(Steps(), 4);

    VirtualPlayer::Click({360, 640});
    VirtualPlayer::Tap({360, 640});
    RunFrames();
    Service<IGameTimeController>().PauseGame();
    VirtualPlayer::Press(Key::Space);
    RunFrames();
    // Still 4: the click and the touch landed on the image, and the key was pressed during the
    // pause.
    EXPECT_EQ(Steps(), 4);
}

TEST_F(Mechanics, BadMovementRequestsAreRefused) {
    EnterLevelWith("");
    Movement().SetActivePivot(2);
    Movement().SetRotationDirection(5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("pivotId must be either 0 or 1!", "Invalid rotation direction!"));

    Player()->Get<InputState_PlayerInput>().PerformDirectionChange(true);
    // The direction turns from 1 to -1, so the refused 5 was not stored. The pivot stays the same
    // here, unlike after a tap.
    EXPECT_EQ(Movement().RotationDirection(), -1);
    EXPECT_EQ(Movement().CurrentPivotId(), 0);
}

TEST_F(Mechanics, TwoObstaclesAtOnceAreOneDeathAndTheLevelStartsAgain) {
    EnterLevelWith(
        "  - {use: Block, at: [-3, 0], size: [1, 1], name: A}\n  - {use: Block, at: [-3, 0], size: [1, 1], name: B}\n");
    // The tap puts the pivot near [-2, 0], from where the other end sweeps through the blocks.
    ASSERT_TRUE(pilot->Play({36}).Died);
    pilot->AwaitLevel();
    // Both blocks have the same place and size and are hit together, but the death is counted
    // once. The tap's step is gone after the restart.
    EXPECT_EQ(Deaths(), 1);
    EXPECT_TRUE(Player());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(Mechanics, AnEyeMakesItsColourHarmlessAndTheOldOneHarmful) {
    EnterLevelWith(R"(
  - {use: Eye, at: [0, 2], color: Ember}
  - {use: Block, at: [-2, 0], color: Ember, name: Red}
  - {use: Block, at: [1.5, -1.5], color: Sun, name: Yellow}
  - {use: Block, at: [9, 9], color: Sea, name: Blue}
)");
    // By now the free end has turned some 240 degrees, through the eye at 90 and the red block at
    // 180, but has not reached the yellow block at 315.
    pilot->AwaitFrame(50);
    ASSERT_TRUE(Player());
    EXPECT_EQ(CurrentColor(), "Ember");
    // While the wave spreads, the new colour's block shows outside the mask and the old colour's
    // block inside it. Blue takes no part in the change.
    EXPECT_EQ(MaskOf("Red"), MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(MaskOf("Yellow"), MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(MaskOf("Blue"), MaskInteraction::None);
    EXPECT_EQ(Named("Background").Get<Image>().Color(), Assets::Load<LevelColor>("Sun")->Color())
        << "the wave is still on its way";

    pilot->AwaitFrame(75);
    EXPECT_FALSE(Player());
    EXPECT_EQ(Named("Background").Get<Image>().Color(), Assets::Load<LevelColor>("Ember")->Color());
}

TEST_F(Mechanics, AWaveThatOvertakesAnotherKeepsTheMask) {
    EnterLevelWith("");
    Service<IColorController>().SetColor(Assets::Load<LevelColor>("Ember"), {1, 1});
    RunSeconds(0.5);
    Service<IColorController>().SetColor(Assets::Load<LevelColor>("Sea"), {2, 2});
    // A wave takes about 45 frames. The first began 30 frames before the second, so it would end
    // some 15 frames into this loop, and its end must not blow the mask up to 1000 while the
    // second is still growing.
    for (int frame = 0; frame < 44; ++frame) {
        RunFrames();
        ASSERT_LE(Named("ColorMask").LocalScale().x, 30) << frame;
    }
    RunFrames(2);
    EXPECT_EQ(Named("ColorMask").LocalScale().x, 1000);
}

TEST_F(Mechanics, ASwitcherTogglesOncePerTouch) {
    EnterLevelWith("  - {use: Switcher, at: [0, 2], first: Sun, second: Sea}\n");
    std::vector<std::string> colors;
    for (int turn = 0; turn < 3; ++turn) {
        // A turn takes about 75 frames and touches the switcher near frames 18, 93 and 169, so
        // frames 40, 115 and 190 each lie after one more touch. Contact lasting several frames
        // must not toggle it again.
        pilot->AwaitFrame(40 + 75 * turn);
        colors.push_back(CurrentColor());
    }
    EXPECT_THAT(colors, ElementsAre("Sea", "Sun", "Sea"));
}

TEST_F(Mechanics, ABonusPointCountsOnceAndItsCoinLandsOnTheCounter) {
    AddData("levels/Level_001_FirstSteps.yaml",
            "{_id: 1, Scene: Level_001_FirstSteps, _music: Menu, _bonusPointsCount: 1}");
    // The changed level data is added before the relaunch, so that the game starts with a level
    // that has a bonus point.
    Relaunch();
    EnterLevelWith("  - {use: Bonus, at: [0, 2]}\n");
    pilot->AwaitFrame(25);
    // A reference that turns false once the coin is destroyed. The bonus is touched near frame 18,
    // so the coin is under way at frame 25.
    const Ref<SceneObject> coin = &Named("Coin");
    // Long enough for two more passes over the bonus place, which must not raise the count.
    RunSeconds(3);
    EXPECT_FALSE(coin);
    EXPECT_EQ(Service<ILevelScoreController>().CollectedBonusPoints(), 1);
    EXPECT_TRUE(Service<IProgressController>().GetProgress().HasBonusPoint());
}

TEST_F(Mechanics, SpeedChangesStackAndWearOff) {
    EnterLevelWith(R"(
  - {use: PowerUp, at: [0, 2], effect: Faster}
  - {use: PowerUp, at: [-2, 0], effect: Faster}
  - {use: PowerUp, at: [0, -2], effect: Slower}
)");
    std::vector<float> speeds{Movement().RotationSpeed()};
    while (pilot->Frame() < 8 * 60) {
        RunFrames();
        if (Movement().RotationSpeed() != speeds.back())
            speeds.push_back(Movement().RotationSpeed());
    }
    // Each Faster adds 2.5 and the Slower takes 3: 7, 9.5, 12, 9. They wear off in the order of
    // collection: 9 - 2.5 = 6.5, 6.5 - 2.5 = 4, 4 + 3 = 7. The values are exact in a float, so
    // plain comparison works.
    EXPECT_THAT(speeds, ElementsAre(7, 9.5f, 12, 9, 6.5f, 4, 7));
}

TEST_F(Mechanics, ASecondPhasingPickupRefreshesInsteadOfStacking) {
    EnterLevelWith(R"(
  - {use: PowerUp, at: [0, 2], effect: Phasing}
  - {use: Block, at: [-2, 0]}
  - {use: PowerUp, at: [0, -2], effect: Phasing}
)");
    std::vector<Ref<PowerUpEffect>> copies;
    PowerUp::onNewPowerupCollected.Add(Player().Get(), [&](auto collected) { copies.push_back(collected.Effect); });
    pilot->AwaitFrame(215); // 3 s after the first pickup have passed, but not after the second
    ASSERT_TRUE(Player());
    EXPECT_TRUE(Player()->Get<HasHealth>().IsPhasing());
    ASSERT_EQ(copies.size(), 2);
    // The first copy lives on with its time renewed, and the copy made for the second pickup is
    // gone.
    EXPECT_TRUE(copies[0]);
    EXPECT_FALSE(copies[1]);

    // The second pickup, near frame 56, extends phasing to about frame 236. The next pass through
    // the block comes near frame 264.
    pilot->AwaitFrame(280);
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(Player()) << "the block harms again";
}

TEST_F(Mechanics, PhasingDoesNotPassTheFrame) {
    EnterLevelWith("  - {use: PowerUp, at: [0, 2], effect: Phasing}\n  - {use: Surround, at: [-2, 0], size: 1}\n");
    // The free end passes [-2, 0] near frame 37, well within the 3 s of phasing, and dies all the
    // same.
    pilot->AwaitFrame(50);
    EXPECT_FALSE(Player());
}

TEST_F(Mechanics, ShapeshiftingLetsAPegPassBetweenTheEndsWhileItLasts) {
    // The disc lies midway between the fixed pivot at the origin and the free end at [-2, 0], so
    // the ends miss it and the body between them would hit it.
    EnterLevelWith("  - {use: PowerUp, at: [0, 2], effect: Shapeshift}\n  - {use: Disc, at: [-1, 0], radius: 0.3}\n");
    pilot->AwaitFrame(6 * 60);
    ASSERT_TRUE(Player());
    EXPECT_FALSE(Named("Player/Body").IsActive());
    // More than a full turn of 1.26 s, so the returned body is bound to meet the disc.
    RunSeconds(1.6);
    EXPECT_FALSE(Player());
}

TEST_F(Mechanics, ABlinkingObstacleFadesThroughItsCycle) {
    EnterLevelWith("  - {use: Blinking, at: [9, 9], fade: 2, shown: 1, hidden: 3}\n");
    // The samples, at 1.5, 2.5, 4.5 and 6.5 s, fit a cycle of 1 s fading in, 1 s shown, 1 s fading
    // out and 3 s hidden: fade covers both directions. A frame changes alpha by about 0.017, so
    // 0.06 allows for a few frames.
    for (const auto [frame, alpha] : {std::pair{90, 1.0f}, {150, 0.5f}, {270, 0.0f}, {390, 0.5f}}) {
        pilot->AwaitFrame(frame);
        EXPECT_NEAR(Named("Blinking").Get<Renderer>().MaterialColor().a, alpha, 0.06f) << frame;
    }
}

TEST_F(Mechanics, HealthCountsDownAndInvincibilityIgnoresEverything) {
    auto& health = Spawn("components: [HasHealth: {_maxHealth: 4}]").Get<HasHealth>();
    RunFrames();
    std::vector<std::string> heard;
    health.onTookDamage.Add(
        &health, [&](auto blow) { heard.push_back(fmt::format("{} leaves {}", blow.Damage, blow.NewHealth)); });
    health.onDied.Add(&health, [&](auto) { heard.emplace_back("died"); });
    health.DealDamage(1);
    health.SetInvincibe(true);
    health.Kill();
    health.SetInvincibe(false);
    health.Kill();
    // Kill reports the remaining 3 as its damage, and the death is announced after the damage. The
    // Kill during invincibility leaves no trace.
    EXPECT_THAT(heard, ElementsAre("1 leaves 3", "3 leaves 0", "died"));
}

TEST_F(Mechanics, AbsurdDamageIsClampedInsteadOfWrappingRound) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct {
        int MaxHealth, Damage, NewHealth;
        // Unclamped, 4 less the smallest int would exceed the largest, and -5 less the largest
        // would fall below the smallest and wrap to a positive health.
        bool Dies;
    } blows[] = {{4, least, most, false}, {4, most, 0, true}, {-5, most, 0, true}};
    for (const auto& blow : blows) {
        auto& health =
            Spawn(fmt::format("components: [HasHealth: {{_maxHealth: {}}}]", blow.MaxHealth)).Get<HasHealth>();
        RunFrames();
        // No case expects -1, so an event that never comes is noticed.
        int newHealth = -1;
        bool died = false;
        health.onTookDamage.Add(&health, [&](auto taken) { newHealth = taken.NewHealth; });
        health.onDied.Add(&health, [&](auto) { died = true; });
        health.DealDamage(blow.Damage);
        EXPECT_EQ(newHealth, blow.NewHealth) << blow.MaxHealth << " less " << blow.Damage;
        EXPECT_EQ(died, blow.Dies) << blow.MaxHealth << " less " << blow.Damage;
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Checks the in-level display: level time, level name and number, bonus points, the arrow to the
 * goal and the power-up indicators. The tests spawn the widgets from inline descriptions, feed
 * them through services, scene objects or the pickup event, let time pass and read back text,
 * scale, position and fill. Several of them stop the game's time scale to separate what follows
 * game time from what must keep moving without it.
 */
#include "gameplay/powerups/PowerUp.h"
#include "platform/canvas/Label.h"
#include "runs/api/RunCounters.h"
#include "tests/presentation/Stage.h"
#include "ui/hud/PowerupIndicator.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

class Hud : public Stage<> {
protected:
    static const std::string& TextOf(std::string_view name) { return Named(name).Get<Label>().Text(); }
};

TEST_F(Hud, TheTimeIsCutToTenthsAndItsIconPulsesOnceASecond) {
    // A clock that stands still unless the test moves it; starting, stopping and resetting have no
    // effect on the readings.
    struct Stopwatch final : Tracked, ILevelTimeController {
        double Seconds = 0.99;

        TimeSpan Timer() const override { return TimeSpan::FromSeconds(Seconds); }
        bool IsRunning() const override { return true; }
        void StartTimer() override {}
        void StopTimer() override {}
        void ResetTimer() override {}
    } stopwatch;
    ServiceLocator::Current().Register(stopwatch);
    const SceneObject& time = Spawn(R"(
        name: Time
        components:
          - Label
          - UpdateLevelTimeView: {_textField: .}
          - UpdateLevelTime_AnimateUI: {_stepIcon: ., _targetScale: 2})");
    // The icon is still expected to grow and shrink with the time scale at 0, so its animation
    // must not depend on scaled time.
    Time::SetScale(0);
    // The icon reaches its target scale of 2 when the whole second differs from the previous
    // reading. From 1 to 1.99 the second stays 1, so the scale falls back to 1; from 61 to 62.46
    // it changes, so it is 2. The last text is 62.4 because the time is cut, where rounding would
    // give 62.5.
    const std::tuple<double, std::string, float> readings[] = {
        {0.99, "0.9", 1}, {1, "1.0", 2}, {1.99, "1.9", 1}, {61, "61.0", 2}, {62.46, "62.4", 2}};
    for (const auto& [seconds, text, scale] : readings) {
        stopwatch.Seconds = seconds;
        RunSeconds(0.3);
        EXPECT_EQ(TextOf("Time"), text);
        EXPECT_THAT(time.LocalScale(), IsAt(scale, scale)) << text;
    }
}

TEST_F(Hud, NamesTheLevelAndShowsBonusPointsOnlyIfItHasAny) {
    for (const int points : {0, 3}) {
        EnterLevel(fmt::format("LevelNumber: 7, Name: Narrows, _bonusPointsCount: {}", points));
        SceneObject& display = Spawn(R"(
            children:
              - {name: Name, components: [Label, LevelNameText: {_levelNameTextField: .}]}
              - {name: Number, components: [Label, LevelNumberText: {_levelNumberTextField: .}]}
              - {name: Total, components: [Label, UpdateTotalBonusView: {_textField: ., otherElementsToHide: [Slash]}]}
              - {name: Slash}
              - {name: Icon, components: [HideWhenThereAreNoBonusPoints]})");
        RunFrames(2);
        EXPECT_EQ(TextOf("Number") + " " + TextOf("Name"), "#7 Narrows");
        EXPECT_EQ(TextOf("Total"), points > 0 ? "3" : "");
        for (const char* name : {"Total", "Slash", "Icon"})
            EXPECT_EQ(Named(name).IsActive(), points > 0) << name;
        // Both passes use the same object names, and Named looks objects up by name, so the first
        // display has to be gone before the second is spawned.
        display.Destroy();
        RunFrames();
    }
}

TEST_F(Hud, TheArrowLeadsToAGoalOutOfViewAndHidesOtherwise) {
    Spawn("components: [Camera]");
    SceneObject& player = Spawn("tag: Player");
    SceneObject& goal = Spawn("{tag: Goal, at: [-30, 0]}");
    const SceneObject& arrow = Spawn("components: [SpriteRenderer, PlayerGoalIndicator: {offsetDistance: 6, "
                                     "screenPadding: 1, positionLerpSpeed: 9, rotationLerpSpeed: 9}]");
    const auto isShown = [&] {
        // Two seconds let the position and rotation lerps come to rest before anything is
        // compared.
        RunSeconds(2);
        return arrow.Get<Renderer>().IsEnabled();
    };
    EXPECT_TRUE(isShown());
    // The goal is 30 units to the left, and the arrow stops offsetDistance, 6 units, from the
    // player in that direction. The expected 90 degrees turn an arrow that points up at rotation 0
    // to the left.
    EXPECT_THAT(arrow.Position(), IsAt(-6, 0));
    EXPECT_NEAR(WrappedAngle(arrow.Rotation()), 90, 0.01f);

    goal.SetPosition({0, 3});
    EXPECT_FALSE(isShown());
    goal.SetPosition({0, 30});
    EXPECT_TRUE(isShown());
    // An offset of 6 would put the arrow beyond the upper edge of the view. It is held 1 unit of
    // screenPadding inside that edge instead, which gives 4 for an edge at 5.
    EXPECT_THAT(arrow.Position(), IsAt(0, 4));

    Service<IPreferencesController>().SetGoalIndicator(false);
    EXPECT_FALSE(isShown());
    Service<IPreferencesController>().SetGoalIndicator(true);
    // The goal is still out of view here, so only the missing player can hide the arrow.
    player.Destroy();
    EXPECT_FALSE(isShown());
}

// Builds a canvas whose controller creates a flying icon and an indicator from templates for
// collected effects. The tests own the effects and pass them in through the pickup event.
class PowerUpIndicators : public Hud {
protected:
    // An effect without influence on the game, so that only its type and timer matter. Copy
    // duplicates the whole object, including the current timer state.
    struct Effect final : PowerUpEffect {
        explicit Effect(PowerUpEffectType type) { EffectType = type; }

        std::unique_ptr<PowerUpEffect> Copy() const override { return std::make_unique<Effect>(*this); }
        void ApplyEffect(SceneObject&) override {}
        void RemoveEffect() override {}
    };

    PowerUpIndicators() {
        Spawn("components: [Camera]");
        Spawn(R"(
            components: [Canvas]
            children:
              - components:
                  - RowLayout
                  - PowerupIndicatorController:
                      _flyToUITemplate: {components: [UIRect: {size: 40}, Image, Powerup_FlyToUI: {_iconImage: .}]}
                      _powerupIndicatorTemplate:
                        components: [UIRect: {size: 40}, Image, PowerupIndicator: {_iconImage: ., _timer: .}])");
        RunFrames();
    }

    static void Collect(PowerUpEffect& effect) { PowerUp::onNewPowerupCollected.Raise({&effect, {0, 0}}); }
    static std::vector<PowerupIndicator*> Indicators() { return Scenes::FindAll<PowerupIndicator>(); }
};

TEST_F(PowerUpIndicators, OneAppearsWhenItsIconArrivesAndARefreshRefillsIt) {
    Effect effect(PowerUpEffectType::Refreshable);
    Collect(effect);
    const SceneObject& indicator = Indicators().at(0)->Object();
    const Ref<Powerup_FlyToUI> icon = Scenes::FindFirst<Powerup_FlyToUI>();
    // The pickup lies at the world origin under the camera, which is the middle of a 1280 by 720
    // screen.
    EXPECT_THAT(icon->Object().Position(), IsAt(640, 360));
    RunSeconds(0.78);
    EXPECT_THAT(icon->Object().Position(), IsWithinOf(50, indicator.Position().x, indicator.Position().y));
    // The indicator already exists while its icon is in flight, but stays at scale 0 until the
    // icon arrives.
    EXPECT_THAT(indicator.LocalScale(), IsAt(0, 0));
    RunSeconds(1.22);
    EXPECT_FALSE(icon);
    // 0.78 + 1.22 = 2 seconds have passed. A fill of 0.6 matches a duration of 5 seconds: 1 - 2 /
    // 5.
    EXPECT_NEAR(indicator.Get<Image>().FillAmount(), 0.6f, 0.001f);

    effect.ResetTimer();
    // The copy is gone at the end of this statement, while the effect collected first, whose timer
    // was just reset, lives to the end of the test.
    Collect(*effect.Copy());
    // With game time stopped, the two seconds that follow must not drain the refilled indicator,
    // so its fill can be compared with exactly 1.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Indicators().size(), 1u);
    EXPECT_EQ(indicator.Get<Image>().FillAmount(), 1);
    EXPECT_THAT(indicator.LocalScale(), IsAt(1, 1));
}

TEST_F(PowerUpIndicators, StackedOnesEachGoWithTheirEffectEvenBeforeTheIconArrives) {
    Effect first(PowerUpEffectType::Stackable);
    const std::unique_ptr<PowerUpEffect> second = first.Copy();
    Collect(first);
    Collect(*second);
    EXPECT_EQ(Indicators().size(), 2u);

    // No time has passed since the pickup, so this effect ends while its icon is still on the way;
    // both the icon and the indicator have to go.
    first.Cancel();
    RunSeconds(1);
    EXPECT_EQ(Indicators().size(), 1u);
    EXPECT_EQ(Scenes::FindFirst<Powerup_FlyToUI>(), nullptr);
    // Uses up the full 5 seconds at once, which ends the second effect without a call to Cancel.
    second->UpdateTimer(5);
    RunSeconds(0.3);
    EXPECT_TRUE(Indicators().empty());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

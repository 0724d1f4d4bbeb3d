/*
 * Puts effect components on a stage character or a plain object, sets off the event they react to
 * and looks at what they leave in the scene. Steps leave pooled marks, a death leaves a ghost and
 * particles, the goal brings a spinning copy, and a colour change reaches two trails. The pivots
 * lie at x = -1 and x = 1, and the first switch goes from the former to the latter. Times are
 * chosen just before and just after an effect should end.
 */
#include "gameplay/health/HasHealth.h"
#include "platform/graphics/ParticleSystem.h"
#include "presentation/effects/Footsteps.h"
#include "presentation/effects/SetTrailColor.h"
#include "tests/presentation/Stage.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Effects = Stage<>;

TEST_F(Effects, EachStepLeavesMarksThatFadeAndAreUsedAgain) {
    PlokerMovement& movement = SpawnCharacter(R"(
        Footsteps: {_footstepPool: ., _ripplePool: ., _movement: .},
        FootstepPool: {_template: {components: [SpriteRenderer: {color: [Ink, 0.5]}, Footstep: {_footstepVisual: .}]}},
        FootstepRipplePool: {_template: {
            components: [FootstepRipple: {_endSize: 3, _duration: 2, _ease: Linear, _spriteRenderer: Ring}],
            children: [{name: Ring, components: [SpriteRenderer]}]}})");
    RunFrames();
    for (const float newPivotX : {1.0f, -1.0f}) {
        movement.SwitchPivot();
        RunSeconds(1);
        const Ref<Footstep> print = Scenes::FindFirst<Footstep>();
        // The print stays at the pivot just left and the ripple spreads from the new one. After 1
        // of 2 seconds the print's alpha has gone from 0.5 to 0.25, and the ring has grown from 1
        // halfway to 3.
        EXPECT_THAT(print->Object().Position(), IsAt(-newPivotX, 0));
        EXPECT_NEAR(print->Object().Get<SpriteRenderer>().Color().a, 0.25f, 0.001f);
        EXPECT_THAT(Named("Ring").Position(), IsAt(newPivotX, 0));
        EXPECT_THAT(Named("Ring").LocalScale(), IsAt(2, 2));

        RunSeconds(1.1);
        EXPECT_FALSE(print->Object().IsActive());
        // One free object after the second round as well means that the first one was taken again;
        // a pool that made a new one would hold two.
        EXPECT_EQ(movement.Object().Get<FootstepPool>().TotalFree(), 1);
        EXPECT_EQ(movement.Object().Get<FootstepRipplePool>().TotalFree(), 1);
    }

    movement.SwitchPivot();
    const Ref<Footstep> orphan = Scenes::FindFirst<Footstep>();
    // The pool goes while a print is still fading. With no pool to return to, the print must be
    // destroyed rather than stay in the scene.
    movement.Object().Destroy();
    RunSeconds(2.1);
    EXPECT_FALSE(orphan);
}

TEST_F(Effects, ADeathLeavesAGhostAndABurstThatClearsItselfAway) {
    SceneObject& character = SpawnCharacter(R"(
        DestroyObjectOnDeath: {_healthComponent: .},
        SpawnGhostOnDeath: {_healthComponent: ., _ghostTemplate: {name: Remains}},
        SpawnParticlesOnDeath: {_healthComponent: .,
                                _particlesTemplate: {components: [ParticleSystem: {startLifetime: [0.5, 1.5]}]}})")
                                 .Object();
    RunFrames();
    // The pose changes after the first frame, so the effects must read it at the moment of death.
    character.SetLocalPose({3, 4}, 30, Vec2(2));
    character.Get<HasHealth>().Kill();
    RunSeconds(1.4);
    const Ref<ParticleSystem> burst = Scenes::FindFirst<ParticleSystem>();
    EXPECT_THAT(burst->Object().Position(), IsAt(3, 4));
    // The ghost takes on turn and scale too: (1, 0) doubled and turned by 30 degrees is (1.732,
    // 1), which added to (3, 4) gives (4.732, 5).
    EXPECT_THAT(Named("Remains").LocalToWorld().Point({1, 0}), IsAt(4.732, 5));
    // This passes the longest lifetime of 1.5 s; at 1.4 s the burst had to be there still.
    RunSeconds(0.2);
    EXPECT_FALSE(burst);
}

TEST_F(Effects, AtTheGoalALookAlikeSpinsUpAboutTheActivePivot) {
    PlokerMovement& movement = SpawnCharacter(R"(
        RigidBody, CircleCollider, DestroyObjectOnCollisionWithGoal,
        HighlightActivePivot: {_plokerMovement: ., _pivot0: Pivot0, _pivot1: Pivot1, _highlightColor: "#FF0000"},
        PlayerWinRotation: {_movement: ., _winRotationTemplate: {use: StageCharacter, name: Winner, components: [
            HighlightActivePivot: {_plokerMovement: ., _pivot0: Pivot0, _pivot1: Pivot1}]}})");
    RunFrames();
    // Pivot1 is now the active one, and the copy has to take that over to turn about (1, 0).
    movement.SwitchPivot();
    Spawn("{tag: Goal, components: [CircleCollider]}");
    RunSeconds(0.7);

    const auto& winner = Named("Winner").Get<PlokerMovement>();
    EXPECT_EQ(winner.RotationSpeed(), 15);
    EXPECT_EQ(winner.RotationDirection(), -1);
    EXPECT_THAT(Named("Winner/Pivot1").Position(), IsAt(1, 0));
    // The template names no highlight colour, yet the copy's active pivot must show the
    // character's red.
    EXPECT_EQ(Named("Winner/Pivot1").Get<SpriteRenderer>().Color(), (Color{1, 0, 0}));
    EXPECT_EQ(Named("Winner/Pivot0").Get<SpriteRenderer>().Color(), Color{});
}

TEST_F(Effects, TheTrailsShowThePreviousAndTheNewColour) {
    AddData("colors/A.yaml", "_trailColor: '#FF0000'");
    AddData("colors/B.yaml", "_trailColor: '#0000FF'");
    ServiceLocator::Current().Register(
        Spawn("components: [ColorController: {_currentColor: A}]").Get<IColorController>());
    Spawn(R"(
        components: [SetTrailColor: {_trailNewColor: New, _trailPreviousColor: Previous}]
        children: [{name: New, components: [TrailRenderer]}, {name: Previous, components: [TrailRenderer]}])");
    RunFrames();
    EXPECT_EQ(Named("New").Get<TrailRenderer>().StartColor(), (Color{1, 0, 0}));
    Service<IColorController>().SetColor(Assets::Load<LevelColor>("B"), {});
    // No frame runs after SetColor, so the trails must have changed within the call itself.
    EXPECT_EQ(Named("New").Get<TrailRenderer>().EndColor(), (Color{0, 0, 1}));
    EXPECT_EQ(Named("Previous").Get<TrailRenderer>().EndColor(), (Color{1, 0, 0}));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

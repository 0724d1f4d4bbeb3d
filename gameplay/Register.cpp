/*
 * Enters the gameplay's component types in the TypeRegistry, from movement and input to power-ups
 * and bonuses. One function does it all, with one Add call for each group of related types, and
 * keeps no state of its own. The types are template arguments, so each must be declared by a
 * header included here, directly or through another.
 */
#include "gameplay/Register.h"

#include "gameplay/bonus/BonusCounter.h"
#include "gameplay/bonus/CollectibleBonus.h"
#include "gameplay/colors/ApplyColorToBackground.h"
#include "gameplay/colors/ColorController.h"
#include "gameplay/health/DeathReactions.h"
#include "gameplay/health/PlayerManager_Default.h"
#include "gameplay/health/RegisterPlayerDeathWithProgress.h"
#include "gameplay/input/AutoClickDetector.h"
#include "gameplay/input/HideCursor.h"
#include "gameplay/input/InputState_PlayRecordedRun.h"
#include "gameplay/input/InputState_PlayerInput.h"
#include "gameplay/input/ScrollInputBlocker.h"
#include "gameplay/interactables/ColorChangerAnimation.h"
#include "gameplay/interactables/ColorSwitcher.h"
#include "gameplay/obstacles/ColorObstacle.h"
#include "gameplay/obstacles/ObstacleFader.h"
#include "gameplay/obstacles/RectangularCollisionObject.h"
#include "gameplay/obstacles/SetSortingLayer.h"
#include "gameplay/powerups/PowerUp.h"
#include "gameplay/powerups/PowerUpEffects.h"

namespace QuillfenGames::VeltrimPlok {

// A misspelt type stops the build, but one left out of these lists does not, so a new component
// needs its entry here as well as its class.
void RegisterGameplay() {
    // Neither type has a header of its own name among the includes; both are declared through one
    // of the others, so an include that looks unused may still be needed.
    TypeRegistry::Add<PlokerMovement, InvertRotationDirection>();
    TypeRegistry::Add<PlokerInputProvider, InputState_NoInput, InputState_PlayerInput, InputState_PlayRecordedRun,
                      HideCursor, ScrollInputBlocker, AutoClickDetector>();
    TypeRegistry::Add<HasHealth, PlayerManager_Default, DestroyObjectOnDeath, UnparentTrailRendererOnDeath,
                      DestroyObjectOnCollisionWithGoal, RegisterPlayerDeathWithProgress>();
    TypeRegistry::Add<ColorController, ApplyColorToBackground, BackgroundColorCircle, ColorElementsCircleMask,
                      ApplyColorToCamera, ApplyColorToImage, ApplyColorToSprite>();
    // ColorChanger likewise comes in through another header.
    TypeRegistry::Add<ColorChanger, ColorChangerAnimation, ColorSwitcher>();
    TypeRegistry::Add<ColorObstacle, DealDamageOnCollision, ObstacleFader, SetSortingLayer,
                      RectangularCollisionObject>();
    TypeRegistry::Add<PowerUp, PowerUpHandler, PowerUpEffect_ModifyRotationSpeed, PowerUpEffect_Phasing,
                      PowerUpEffect_Shapeshift>();
    TypeRegistry::Add<CollectibleBonus, CollectibleBonus_AnimateUICounter, CollectibleBonus_FlyToUICounter>();
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Hands the presentation types to the TypeRegistry, in one call per theme, such as cameras, music
 * or effects. The includes supply the types, but this function registers just those that are named
 * in its template lists. A new component therefore needs both its header and an entry here.
 * KeyframeAnimator is left out because it is abstract, its Apply being pure virtual, while Animate
 * and AnimateBlendShape, which implement it, are listed.
 */
#include "presentation/Register.h"

#include "presentation/animation/AnimateBlendShape.h"
#include "presentation/animation/AnimationTriggers.h"
#include "presentation/camera/CameraBehaviours.h"
#include "presentation/camera/ExpandTopBoundaryToAccountForUIHeight.h"
#include "presentation/camera/LevelOverview.h"
#include "presentation/camera/PictureFrame.h"
#include "presentation/camera/ScrollCamera.h"
#include "presentation/effects/Footsteps.h"
#include "presentation/effects/HighlightActivePivot.h"
#include "presentation/effects/PlayerWinRotation.h"
#include "presentation/effects/SetTrailColor.h"
#include "presentation/effects/SpawnEffects.h"
#include "presentation/music/MusicController_Default.h"
#include "presentation/music/PlayMusicOnStart.h"
#include "presentation/screen/DeviceBehaviours.h"
#include "presentation/screen/ScreenRotationLock.h"
#include "presentation/screen/ScreenSizeDependentBehaviour.h"
#include "presentation/shapes/PolygonGenerator.h"
#include "presentation/sounds/AudioVolume.h"
#include "presentation/sounds/InteractSoundManager_Default.h"
#include "presentation/sounds/SoundBehaviours.h"
#include "presentation/sounds/UISounds.h"
#include "presentation/springs/FollowTargets.h"
#include "presentation/springs/HarmonicMotionPositionExample.h"
#include "presentation/springs/LookAt.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterPresentation() {
    TypeRegistry::Add<SmoothedPlayerPosition, CameraTargetAxisSnapping, LookAt, LookAtPlayer,
                      HarmonicMotionPositionExample>();
    // ExpandTopBoundaryToAccountForUIHeight searches the children of its frame canvas for a
    // PictureFrame and counts the frame's top as 0 if there is none. Names and includes do not
    // match one to one: the shake, the overlay and the width fitting share CameraBehaviours.h.
    TypeRegistry::Add<LevelOverview, PictureFrame, ExpandTopBoundaryToAccountForUIHeight, CameraShakeOnCollision,
                      CameraOverlayRender, ScrollCamera, FitCameraWidth>();
    TypeRegistry::Add<RotateLevelInLandscapeMode, IgnoreLevelRotation, RotateNumericBoundaries, RotateOrthographicSize,
                      NoRotationParentWarning>();
    TypeRegistry::Add<OrientationDependentActivation, ScreenSizeDependentBehaviour, ScreenRotationLock,
                      SetTargetFramerate, SetActiveOnPlatforms, DisableFullscreenOnAndroid>();
    TypeRegistry::Add<MusicController_Default, PlayMusicOnStart, PlayLevelMusic>();
    TypeRegistry::Add<InteractSoundManager_Default, PlaySoundOnPivotChange, PlaySoundOnRotationInvert, PlaySoundOnDeath,
                      PlayPlokOnDeath, PlaySoundOnInteract, UISounds, AudioVolume, LoadAudioVolumeFromStore,
                      EnforceAudioListenerDominance>();
    TypeRegistry::Add<Footsteps, Footstep, FootstepRipple, FootstepPool, FootstepRipplePool, HighlightActivePivot,
                      SetTrailColor, PlayerWinRotation, SpawnParticlesOnCollisionWithGoal, SpawnParticlesOnDeath,
                      SpawnGhostOnDeath>();
    TypeRegistry::Add<PolygonGenerator>();
    // PlayAnimationWhenPlayerStartedMoving works on an Animate, by default the one on its own
    // object.
    TypeRegistry::Add<Animate, AnimateBlendShape, PlayAnimationWhenPlayerStartedMoving, GoalCompletedAnimation>();
}

} // namespace QuillfenGames::VeltrimPlok

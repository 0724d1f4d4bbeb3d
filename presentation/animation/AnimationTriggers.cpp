/*
 * Connects game events to animations: the player's first movement starts an Animate, and an
 * activated goal punches the object's scale and rotation through tweens.
 */
#include "presentation/animation/AnimationTriggers.h"

#include "core/api/ServiceLocator.h"
#include "platform/tweens/Tweens.h"
#include "runs/api/Goal.h"
#include "runs/api/ILevelFlowController.h"

namespace QuillfenGames::VeltrimPlok {

void PlayAnimationWhenPlayerStartedMoving::Wake() {
    // Start already reads _animate, so the fallback has to be in place by then.
    if (!_animate)
        _animate = &Object().Get<Animate>();
}

void PlayAnimationWhenPlayerStartedMoving::Start() {
    if (!PlayOnAwakeIsEnabled())
        Service<ILevelFlowController>().onPlayerStartedMoving.Add(this,
                                                                  &PlayAnimationWhenPlayerStartedMoving::PlayAnimation);
}

void GoalCompletedAnimation::Start() {
    // The event belongs to the Goal class rather than to one goal, so it does not matter which
    // goal raises it.
    Goal::onGoalActivated.Add(this, &GoalCompletedAnimation::HandleGoalActivated);
}

void GoalCompletedAnimation::HandleGoalActivated() {
    Tweens::PunchScale(Object(), {0.2f, 0.3f}, 1, 5, 1);
    Tweens::PunchRotation(Object(), 5, 1, 10, 1);
}

} // namespace QuillfenGames::VeltrimPlok

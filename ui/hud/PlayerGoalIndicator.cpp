/*
 * Steers an arrow towards the goal at every Update. Wake fills in references that were not set and
 * disables the component if one is still missing. Update hides the arrow when the player is gone
 * or the preference is off; otherwise it tests whether the goal is in view and gives the answer
 * first to UpdateVisibility, then to UpdatePose. The pose is eased from its previous value, so it
 * carries over between frames.
 */
#include "ui/hud/PlayerGoalIndicator.h"

#include "core/api/ServiceLocator.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

void PlayerGoalIndicator::Describe(Fields& fields) {
    fields("offsetDistance", offsetDistance);
    fields("screenPadding", screenPadding);
    fields("positionLerpSpeed", positionLerpSpeed);
    fields("distanceToHideArrow", distanceToHideArrow);
    fields("rotationLerpSpeed", rotationLerpSpeed);
    fields("clampToScreen", clampToScreen);
    fields("player", player);
    fields("goal", goal);
}

void PlayerGoalIndicator::Wake() {
    arrowSprite = Object().Find<Renderer>();
    if (!goal)
        goal = Scenes::FindWithTag("Goal");
    if (!player)
        player = Scenes::FindWithTag("Player");
    if (!goal || !player) {
        Log::Error("PlayerGoalIndicator: Missing references! (Also tried to find the goal and player by tag - without "
                   "success)");
        SetEnabled(false);
    }
}

void PlayerGoalIndicator::Update() {
    // The character is destroyed at a death and at the goal.
    if (!player || !Service<IPreferencesController>().GetPreferences().ShowGoalIndicator)
        return arrowSprite->SetEnabled(false);

    const Ref<Camera> camera = Camera::Main();
    const Vec2 inViewport = camera->WorldToViewportPoint(goal->Position());
    // Clamping leaves a point within 0 to 1 unchanged, so equality means in view: (1.2, 0.5)
    // becomes (1, 0.5) and differs.
    const bool goalIsOnScreen = inViewport == glm::clamp(inViewport, 0.0f, 1.0f);
    UpdateVisibility(goalIsOnScreen);
    UpdatePose(goalIsOnScreen, *camera);
}

void PlayerGoalIndicator::UpdateVisibility(bool goalIsOnScreen) {
    const Vec2 toGoal = goal->Position() - Object().Position();
    // With the field at 2 the arrow vanishes about 1.41 units from the goal. While the goal is in
    // view but farther off, neither branch applies and the arrow keeps flying.
    if (goalIsOnScreen && glm::dot(toGoal, toGoal) < distanceToHideArrow) {
        arrowSprite->SetEnabled(false);
    } else if (!goalIsOnScreen && !arrowSprite->IsEnabled()) {
        // A hidden arrow starts again from the goal and glides from there to its place near the
        // player.
        Object().SetPosition(goal->Position());
        arrowSprite->SetEnabled(true);
    }
}

void PlayerGoalIndicator::UpdatePose(bool goalIsOnScreen, const Camera& camera) {
    Vec2 target = goal->Position();
    if (!goalIsOnScreen) {
        const Vec2 way = goal->Position() - player->Position();
        // The target never lies past the goal: with an offset of 5 and the goal 3 units away, it
        // is 3 units away.
        target = player->Position() + Normalized(way) * std::clamp(offsetDistance, 0.0f, glm::length(way));
    }
    if (clampToScreen) {
        const Rect view = camera.VisibleBounds();
        // Padding of more than half the view gives a reach of 0; a negative one would swap the
        // bounds of the clamp below.
        const Vec2 reach = glm::max(view.Size() * 0.5f - screenPadding, 0.0f);
        target = glm::clamp(target, view.Center() - reach, view.Center() + reach);
    }

    SceneObject& arrow = Object();
    arrow.SetPosition(Lerp(arrow.Position(), target, Clamp01(Time::Delta() * positionLerpSpeed)));
    // The picture points up, which is 90 degrees, hence the subtraction. Wrapping keeps the turn
    // short: 10 - 350 = -340 becomes 20.
    const float turn = WrappedAngle(AngleOf(goal->Position() - arrow.Position()) - 90 - arrow.Rotation());
    arrow.SetRotation(arrow.Rotation() + turn * Clamp01(Time::Delta() * rotationLerpSpeed));
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Carries out the pickup of a bonus point. The value goes to the level's score if that service is
 * there, the first point ever is noted in the progress together with an achievement, and a coin
 * and a visual are spawned.
 */
#include "gameplay/bonus/CollectibleBonus.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/bonus/BonusCounter.h"
#include "platform/canvas/Canvas.h"
#include "platform/graphics/Camera.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IAchievementManager.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

Routine CollectibleBonus::_Collect(Ref<Collider>) {
    if (auto* score = TryService<ILevelScoreController>())
        score->AddCollectibleBonus(_bonusValue);
    // The flag set here keeps later points from unlocking the achievement again.
    if (Progress& progress = Service<IProgressController>().GetProgress(); !progress.HasBonusPoint()) {
        progress.SetCollectBonusPoint();
        Service<IAchievementManager>().UnlockAchievement("ACH_NOVICE");
    }
    SendCoinToCounter();
    _collectedBonusVisual.Instantiate(Object().Position(), 0, Object().Parent());
    co_return;
}

void CollectibleBonus::SendCoinToCounter() {
    // With no counter in the scene no coin flies, but the score has already been added.
    const auto* counter = Scenes::FindFirst<CollectibleBonus_AnimateUICounter>();
    if (!counter)
        return;
    const Ref<Canvas> canvas = counter->Object().FindInParents<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    _flyToCounterTemplate.Instantiate(camera->WorldToScreenPoint(Object().Position()), 0, &canvas->Object());
}

} // namespace QuillfenGames::VeltrimPlok

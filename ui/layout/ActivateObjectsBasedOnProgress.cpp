/*
 * Decides at the start whether the player has progress and shows one of two lists of objects
 * accordingly. Progress means that the first unbeaten level is not the first one in the level
 * order. A later reset of the progress swaps the lists.
 */
#include "ui/layout/ActivateObjectsBasedOnProgress.h"

#include "core/api/ServiceLocator.h"
#include "platform/host/Screen.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/LevelUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void ActivateObjectsBasedOnProgress::Describe(Fields& fields) {
    fields("_visibleWithProgress", _visibleWithProgress);
    fields("_visibleWithoutProgress", _visibleWithoutProgress);
}

void ActivateObjectsBasedOnProgress::Start() {
    Screen::SetAllowedRotation(AutoRotation());
    const auto& levels = Service<ILevelManager>();
    auto& progress = Service<IProgressController>();
    const int firstUnbeaten = LevelUtilities::GetFirstUnbeatenLevel(levels, progress)->ID();
    const bool hasProgress = !levels.GetLevelOrder()->IsFirstLevel(firstUnbeaten);
    Show(hasProgress);
    // Without progress the lists already stand as a reset would leave them, so there is nothing to
    // listen for.
    if (hasProgress)
        progress.onProgressReset.Add(this, [this] { Show(false); });
}

void ActivateObjectsBasedOnProgress::Show(bool hasProgress) {
    for (const Ref<SceneObject>& object : _visibleWithProgress)
        object->SetActive(hasProgress);
    for (const Ref<SceneObject>& object : _visibleWithoutProgress)
        object->SetActive(!hasProgress);
}

} // namespace QuillfenGames::VeltrimPlok

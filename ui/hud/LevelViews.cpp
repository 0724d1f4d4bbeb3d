/*
 * Fills labels about a level from the level manager. The name and number come from the last active
 * level, looked up by its id in the level order; the bonus components ask for the active level
 * instead and hide what has nothing to show.
 */
#include "ui/hud/LevelViews.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/LevelOrder.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

Asset<LevelData> LastActiveLevel() {
    auto& levels = Service<ILevelManager>();
    return levels.GetLevelOrder()->GetLevel(levels.LastActiveLevelId());
}

} // namespace

void LevelNameText::ShowName() {
    _levelNameTextField->SetText(LastActiveLevel()->Name);
}

void LevelNumberText::ShowNumber() {
    _levelNumberTextField->SetText(fmt::format("#{}", LastActiveLevel()->LevelNumber));
}

void UpdateTotalBonusView::Start() {
    // Returning the void call ends the method here, so the hiding below is reached only with a
    // total of 0.
    if (const int total = Service<ILevelManager>().GetActiveLevelData()->BonusPointCount(); total != 0)
        return _textField->SetText(std::to_string(total));

    _textField->Object().SetActive(false);
    for (const Ref<SceneObject>& element : otherElementsToHide)
        element->SetActive(false);
}

void HideWhenThereAreNoBonusPoints::Wake() {
    auto& levels = Service<ILevelManager>();
    const Asset<LevelData> level = levels.GetActiveLevelData();
    // Without an active level just this component is switched off, and its object stays visible.
    if (!level)
        SetEnabled(false);
    else if (levels.GetLevelBonusPoints(level->ID()) == 0)
        Object().SetActive(false);
}

} // namespace QuillfenGames::VeltrimPlok

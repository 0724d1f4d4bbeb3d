/*
 * Decides which level to load and drives the scene loader accordingly. The load requests find a
 * level in the level order and end in Load, which refuses to start during another load, rewrites
 * the loader's lists and records the active level. The one exception is going past the last level,
 * which loads the final scene directly. Restart, next and previous all start from the last active
 * level, which outlives a reset of the active one.
 */
#include "runs/navigation/LevelManager_Default.h"

#include "core/api/ServiceLocator.h"
#include "platform/world/Scenes.h"
#include "presentation/api/IInteractSoundManager.h"
#include "runs/api/LevelUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void LevelManager_Default::Wake() {
    ServiceLocator::Current().Register(*this);
}

void LevelManager_Default::OnDestroyed() {
    // The additive list belongs to the loader and not to this component, so it is emptied here
    // rather than left with the last level in it.
    if (_levelLoader)
        _levelLoader->ScenesToLoadAdditively().clear();
}

void LevelManager_Default::LoadLevel(int levelId) {
    if (const Asset<LevelData> level = _levelOrder->GetLevel(levelId))
        Load(level);
    else
        Log::Error("Failed to load level (id: {}) because it couldn't be found in LevelOrder.", levelId);
}

void LevelManager_Default::RestartLevel() {
    if (_lastActiveLevel == NoLevel)
        return Log::Warning("Can't restart level because there was no level active before.");
    // The sounds are optional: without their manager the restart still goes ahead.
    if (auto* sounds = TryService<IInteractSoundManager>())
        sounds->StopAllPowerUpSounds();
    LoadLevel(_lastActiveLevel);
}

void LevelManager_Default::LoadNextLevel() {
    if (_lastActiveLevel == NoLevel) {
        Log::Error("Can't load next level because there was no other level active before. "
                   "What should be the next level then?");
    } else if (const Asset<LevelData> next = _levelOrder->GetNextLevel(_lastActiveLevel)) {
        Load(next);
    } else {
        _levelOrder->FinalScene()->Load();
    }
}

void LevelManager_Default::LoadPreviousLevel() {
    if (_lastActiveLevel == NoLevel) {
        Log::Error("Can't load previous level because there was no other level active before. "
                   "What should be the previous level then?");
    } else if (const Asset<LevelData> previous = _levelOrder->GetPreviousLevel(_lastActiveLevel)) {
        Load(previous);
    } else {
        Log::Error("Failed to load previous level of level (id: {}) because it couldn't be found in LevelOrder. "
                   "Did you call this on the first level in order?",
                   _lastActiveLevel);
    }
}

void LevelManager_Default::UnloadLastLevel() {
    if (_lastActiveLevel == NoLevel)
        return;
    const Asset<LevelData> level = _levelOrder->GetLevel(_lastActiveLevel);
    if (!level)
        return Log::Error("Failed to unload level (id: {}) because it couldn't be found in LevelOrder.",
                          _lastActiveLevel);
    // Clears only the active id, so the level can still be restarted after its scene is unloaded.
    ResetActiveLevel();
    Scenes::Unload(level->Scene.Name);
}

void LevelManager_Default::SetActiveLevel(std::string_view levelName) {
    // "Level_042" gives 42. A name without an id clears the last active level as well, after which
    // a restart is refused.
    SetActiveLevel(LevelUtilities::TryGetLevelIdFromSceneName(levelName).value_or(NoLevel));
}

// Counts a level's points on the first request and answers later ones from the map.
int LevelManager_Default::GetLevelBonusPoints(int levelId) {
    if (const auto known = m_LevelBonusPointMap.find(levelId); known != m_LevelBonusPointMap.end())
        return known->second;
    const int count = _levelOrder->GetLevel(levelId)->BonusPointCount();
    return m_LevelBonusPointMap[levelId] = count;
}

void LevelManager_Default::Load(Asset<LevelData> level) {
    if (!level)
        return Log::Error("Failed to load level because it was null.");
    // Checked before anything is changed, so a refused load leaves the lists, the ids and the
    // visit count as they were.
    if (SceneManagement::SceneLoadingInfo::IsLoading())
        return Log::Warning("There is already another scene loading happening. Canceled new scene loading!");

    // Every level played so far is listed, so the next load unloads whichever of them is there.
    std::vector<SceneReference>& played = _levelLoader->ScenesToUnloadBefore();
    if (std::ranges::find(played, level->Scene) == played.end())
        played.push_back(level->Scene);
    _levelLoader->ScenesToLoadAdditively() = {level->Scene};
    // Has to run before the active id is overwritten. Going from level 4 to 5 adds a visit and
    // restarting 5 does not, but loading 5 after a reset does.
    if (level->ID() != _activeLevelId)
        ++_visit;
    SetActiveLevel(level->ID());
    _levelLoader->Load();
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Declares the level manager and the state it keeps between loads. Two ids are tracked: the active
 * level, which can be cleared, and the last active one, which remains as the starting point for
 * restart, next and previous. A visit counter tells separate stays in a level apart from restarts.
 */
#pragma once

#include "platform/world/Component.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Loads every level through one scene loader, whose scene lists it rewrites each time.
class LevelManager_Default final : public Component, public ILevelManager {
public:
    void Describe(Fields& fields) override {
        fields("_levelOrder", _levelOrder);
        fields("_levelLoader", _levelLoader);
    }

    int ExecutionOrder() const override { return -6000; }
    void InitializeService() {}

    int LastActiveLevelId() const override { return _lastActiveLevel; }
    Asset<LevelOrder> GetLevelOrder() const override { return _levelOrder; }

    void LoadLevel(int levelId) override;
    void RestartLevel() override;
    void LoadFirstLevel() override { Load(_levelOrder->GetFirstLevel()); }
    void LoadNextLevel() override;
    void LoadPreviousLevel() override;
    void UnloadLastLevel() override;

    // Sets both ids together. They differ only after ResetActiveLevel.
    void SetActiveLevel(int levelId) override { _activeLevelId = _lastActiveLevel = levelId; }
    void SetActiveLevel(std::string_view levelName) override;
    int GetActiveLevelId() const override { return _activeLevelId; }
    int LevelVisit() const override { return _visit; }
    Asset<LevelData> GetActiveLevelData() const override { return _levelOrder->GetLevel(_activeLevelId); }
    // Leaves the last active id alone, which is what keeps a restart possible from a menu.
    void ResetActiveLevel() override { _activeLevelId = NoLevel; }

    void SetLevelLoader(Asset<SceneManagement::SceneLoader> levelLoader) override { _levelLoader = levelLoader; }
    int GetLevelBonusPoints(int levelId) override;

private:
    void Wake() override;
    void OnDestroyed() override;
    void Load(Asset<LevelData> level);

    Asset<LevelOrder> _levelOrder;
    Asset<SceneManagement::SceneLoader> _levelLoader;
    int _activeLevelId = NoLevel;
    int _lastActiveLevel = NoLevel;
    // Grows when a level other than the active one is loaded.
    int _visit = 0;
    // Bonus point counts by level id, filled on demand.
    std::map<int, int> m_LevelBonusPointMap;
};

} // namespace QuillfenGames::VeltrimPlok

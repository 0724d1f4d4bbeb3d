#pragma once

#include "core/api/IGameService.h"
#include "gameplay/api/LevelOrder.h"

namespace QuillfenGames::VeltrimPlok {

/// Knows the levels and moves between them. A request that cannot be met is logged and changes nothing.
class ILevelManager : public GameService<ILevelManager> {
public:
    static constexpr int NoLevel = -1;

    /// The level loaded last, also after it was left.
    virtual int LastActiveLevelId() const = 0;
    virtual Asset<LevelOrder> GetLevelOrder() const = 0;

    virtual void LoadLevel(int levelId) = 0;
    virtual void RestartLevel() = 0;
    virtual void LoadFirstLevel() = 0;
    /// After the last level comes the order's final scene.
    virtual void LoadNextLevel() = 0;
    virtual void LoadPreviousLevel() = 0;
    virtual void UnloadLastLevel() = 0;

    /// These two load nothing.
    virtual void SetActiveLevel(int levelId) = 0;
    virtual void SetActiveLevel(std::string_view levelName) = 0;
    virtual int GetActiveLevelId() const = 0;
    /// Counts the visits to levels. A visit lasts until a menu or another level is shown: loading the active level
    /// again, as a restart does, is part of the same visit.
    virtual int LevelVisit() const = 0;
    /// Unset outside a level.
    virtual Asset<LevelData> GetActiveLevelData() const = 0;
    virtual void ResetActiveLevel() = 0;

    virtual void SetLevelLoader(Asset<SceneManagement::SceneLoader> levelLoader) = 0;
    /// Throws for a level that is not in the order.
    virtual int GetLevelBonusPoints(int levelId) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

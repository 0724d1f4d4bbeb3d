#pragma once

#include "platform/storage/JsonFwd.h"

#include <span>
#include <string>
#include <vector>

namespace QuillfenGames::VeltrimPlok {

class RunData;

/// What the player has achieved in one level.
struct LevelPersistentData {
    explicit LevelPersistentData(int levelId = 0) : LevelId(levelId) {}

    int LevelId;
    bool Completed = false;
    int SuccessfulAttempts = 0;
    int FailedAttempts = 0;
    /// In a single run.
    bool AllBonusPointsCollected = false;
    std::string BestLevelGrade;

    int64_t TotalAttempts() const { return int64_t{SuccessfulAttempts} + FailedAttempts; }
    /// For a completed run, while its level's scene is loaded.
    void AddAttempt(const RunData& newRun);
    void Members(JsonFields& fields);
};

/// What the player has achieved in the game.
class Progress {
public:
    std::vector<std::string> OfflineUnlockedAchievements;

    /// In the order they were first completed.
    std::span<const LevelPersistentData> PlayedLevels() const { return _playedLevels; }
    int TotalDeaths() const { return _totalDeaths; }
    bool HasBonusPoint() const { return _hasCollectedABonusPoint; }

    bool LevelIsBeaten(int levelId) const;
    bool LevelHasBeenPlayed(int levelId) const { return GetLevelData(levelId) != nullptr; }
    /// Null for a level that has not been played. Good until the next run is registered.
    const LevelPersistentData* GetLevelData(int levelId) const;

    void SetCollectBonusPoint() { _hasCollectedABonusPoint = true; }
    void RegisterPlayerDeath();
    void RegisterAttempt(const RunData& run);

    void UnlockAchievement(std::string id) { OfflineUnlockedAchievements.push_back(std::move(id)); }
    const std::vector<std::string>& GetAchievement() const { return OfflineUnlockedAchievements; }
    void ClearOfflineAchievementList() { OfflineUnlockedAchievements.clear(); }

    void Members(JsonFields& fields);

private:
    std::vector<LevelPersistentData> _playedLevels;
    int _totalDeaths = 0;
    bool _hasCollectedABonusPoint = false;
};

} // namespace QuillfenGames::VeltrimPlok

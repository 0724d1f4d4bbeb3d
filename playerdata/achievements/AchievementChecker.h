#pragma once

#include "gameplay/api/LevelOrder.h"
#include "platform/world/Component.h"
#include "playerdata/api/IAchievementChecker.h"
#include "playerdata/api/IAchievementManager.h"
#include "playerdata/api/Progress.h"

namespace QuillfenGames::VeltrimPlok {

/// Its counters are cleared only by a completed level, so failed attempts count towards the next completed one.
class AchievementChecker final : public Component, public IAchievementChecker {
public:
    void CheckAchievements(int stepsTaken, double levelTime, int bonusPointsCollected, int LevelID) override;

    void TrackEyeActivation() override { ++m_eyeActivations; }
    void TrackPowerUpUsage() override;
    void UpdatePlayerSpeed(float speed) override;
    void SetStartingPlayerSpeed(float speed) override;

private:
    void Wake() override;
    void Start() override;

    void ScanLevelElements();
    void ScanProgress(const Progress& progress);
    void CheckLevelSets(const Progress& progress);
    void ClearLevelCounters();
    void TryUnlock(std::string_view id, bool isEarned = true);

    Ref<IAchievementManager> achievementManager;
    Asset<LevelOrder> levelOrder;

    int m_eyeActivations = 0;
    int m_powerUpsUsed = 0;
    /// Despite the name, those of level 37; 0 until they have been counted.
    int m_totalPowerUpsLvl35 = 0;
    int m_currentLevel = -1;
    float m_startingSpeed = 0;
    bool m_levelHasEye = false;
    bool m_levelHasPowerUp = false;

    bool m_allLevelsAtLeastA = false;
    bool m_allLevelsAtLeastS = false;
    bool m_allLevelsSPlus = false;
    bool m_collectedAllBonusPoints = false;
    bool m_allLevelsUnder1Min = false;

    // Once set, these stay set until the game ends.
    bool m_allLevelsBeaten = false;
    bool m_collectedAllPowerUps = false;
    bool m_hasUnlockedArtisan = false;
    bool m_hasUnlockedCourier = false;
};

} // namespace QuillfenGames::VeltrimPlok

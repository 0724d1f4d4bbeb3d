#pragma once

#include "core/api/IGameService.h"

namespace QuillfenGames::VeltrimPlok {

/// Decides when an achievement has been earned.
class IAchievementChecker : public GameService<IAchievementChecker> {
public:
    /// After a completed level, once the run is in the progress record. The time is in seconds.
    virtual void CheckAchievements(int stepsTaken, double levelTime, int bonusPointsCollected, int LevelID) = 0;

    virtual void TrackEyeActivation() = 0;
    virtual void TrackPowerUpUsage() = 0;
    virtual void UpdatePlayerSpeed(float speed) = 0;
    virtual void SetStartingPlayerSpeed(float speed) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

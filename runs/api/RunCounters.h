#pragma once

#include "core/api/IGameService.h"
#include "platform/storage/TimeSpan.h"

namespace QuillfenGames::VeltrimPlok {

/// The level's stopwatch, on game time.
class ILevelTimeController : public SceneBoundService<ILevelTimeController> {
public:
    /// In whole milliseconds.
    virtual TimeSpan Timer() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    /// A running timer keeps running.
    virtual void ResetTimer() = 0;
};

/// Counts the player's taps.
class ILevelStepCountController : public SceneBoundService<ILevelStepCountController> {
public:
    virtual int StepCount() const = 0;
    virtual void IncreaseCount() = 0;
    virtual void ResetCount() = 0;
};

class ILevelScoreController : public SceneBoundService<ILevelScoreController> {
public:
    /// How many were picked up, whatever their values.
    virtual int CollectedBonusPoints() const = 0;
    virtual void AddCollectibleBonus(int value) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

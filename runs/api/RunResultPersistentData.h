#pragma once

#include "platform/storage/JsonFwd.h"
#include "platform/storage/TimeSpan.h"

namespace QuillfenGames::VeltrimPlok {

/// What is kept of a best run, in ghost files and among the player's bests.
class RunResultPersistentData {
public:
    static constexpr int NoStepCount = -1;

    RunResultPersistentData() = default;
    /// 0 steps become NoStepCount.
    RunResultPersistentData(std::string runId, std::string ghostId, TimeSpan time, int collectedBonusPoints,
                            int stepsTaken, std::string playerName);

    const std::string& RunId() const { return _runId; }
    /// The id of its recording; empty if it has none.
    const std::string& GhostId() const { return _ghostId; }
    TimeSpan Time() const { return _time; }
    int CollectedBonusPoints() const { return _collectedBonusPoints; }
    int StepsTaken() const { return _stepsTaken; }
    const std::string& PlayerName() const { return _playerName; }

    void Members(JsonFields& fields);

private:
    std::string _runId, _ghostId;
    TimeSpan _time;
    int _collectedBonusPoints = 0;
    int _stepsTaken = NoStepCount;
    std::string _playerName;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Keeps a run's result in a form that goes to and from JSON, with the recording given only by its
 * id. A step count of 0 becomes NoStepCount both in the constructor and on reading.
 */
#include "runs/api/RunResultPersistentData.h"

#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {

RunResultPersistentData::RunResultPersistentData(std::string runId, std::string ghostId, TimeSpan time,
                                                 int collectedBonusPoints, int stepsTaken, std::string playerName)
    : _runId(std::move(runId)),
      _ghostId(std::move(ghostId)),
      _time(time),
      _collectedBonusPoints(collectedBonusPoints),
      _stepsTaken(stepsTaken == 0 ? NoStepCount : stepsTaken),
      _playerName(std::move(playerName)) {}

void RunResultPersistentData::Members(JsonFields& fields) {
    fields("RunId", _runId);
    fields("GhostId", _ghostId);
    fields("Time", _time);
    fields("CollectedBonusPoints", _collectedBonusPoints);
    fields("StepsTaken", _stepsTaken);
    fields("PlayerName", _playerName);
    // Has to follow the read of StepsTaken, which may bring in a 0 again.
    if (fields.IsReading() && _stepsTaken == 0)
        _stepsTaken = NoStepCount;
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Bundles the figures of one run with its recording, under an id that the constructor asks the
 * highscore controller for, so that service must be available before a RunData is built.
 */
#include "runs/api/RunData.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {

RunData::RunData(int levelId, LevelOutcome outcome, TimeSpan time, int collectedBonusPoints, int stepsTaken,
                 DateTime date, std::shared_ptr<const RunRecording> recording, std::string grade)
    : _runId(Service<IHighscoreController>().GetHighscoreEntryId(levelId)),
      _levelId(levelId),
      _outcome(outcome),
      _time(time),
      _collectedBonusPoints(collectedBonusPoints),
      _stepsTaken(stepsTaken),
      _date(date),
      _recording(std::move(recording)),
      _grade(std::move(grade)) {}

} // namespace QuillfenGames::VeltrimPlok

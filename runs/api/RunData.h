/*
 * Holds the figures of a finished attempt as plain values with getters and no setters. The level
 * flow builds one when a run ends, completed or failed, and hands it on to the end screen and the
 * record rules. Copies share one recording, which is const and so can't change under any of them.
 */
#pragma once

#include "platform/storage/DateTime.h"
#include "runs/api/RunRecording.h"

#include <memory>

namespace QuillfenGames::VeltrimPlok {

/// The result of one attempt.
class RunData {
public:
    enum class LevelOutcome { None, Completed, Failed };

    /// Asks the highscore service for the run's id.
    RunData(int levelId, LevelOutcome outcome, TimeSpan time, int collectedBonusPoints, int stepsTaken, DateTime date,
            std::shared_ptr<const RunRecording> recording, std::string grade);

    const std::string& RunId() const { return _runId; }
    int LevelId() const { return _levelId; }
    LevelOutcome Outcome() const { return _outcome; }
    TimeSpan Time() const { return _time; }
    int CollectedBonusPoints() const { return _collectedBonusPoints; }
    int StepsTaken() const { return _stepsTaken; }
    DateTime Date() const { return _date; }
    /// Null if recording was switched off.
    const std::shared_ptr<const RunRecording>& Recording() const { return _recording; }
    const std::string& Grade() const { return _grade; }

private:
    std::string _runId;
    int _levelId;
    LevelOutcome _outcome;
    TimeSpan _time;
    // A count of pickups, not the sum of their values: two bonuses worth 5 and 10 make 2 here.
    int _collectedBonusPoints;
    int _stepsTaken;
    DateTime _date;
    std::shared_ptr<const RunRecording> _recording;
    std::string _grade;
};

} // namespace QuillfenGames::VeltrimPlok

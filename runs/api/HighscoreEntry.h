#pragma once

#include "platform/storage/DateTime.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/RunRecording.h"
#include "runs/api/RunResultPersistentData.h"

#include <memory>

namespace QuillfenGames::VeltrimPlok {

/// One row of a leaderboard.
class HighscoreEntry {
public:
    // Whether the row was its player's best when it was stored.
    bool IsPlayersFastestRun = false;
    bool IsPlayersFastest100Run = false;
    bool IsPlayersLeastStepRun = false;
    bool IsPlayersLeastStep100Run = false;

    HighscoreEntry() = default;
    HighscoreEntry(std::string id, int levelId, std::string playerName, TimeSpan time, int bonusPoints, int stepsTaken,
                   DateTime date, std::shared_ptr<const RunRecording> recording);

    /// From 1; 0 until a store has placed the row.
    int Placement() const { return _placement; }
    const std::string& Id() const { return _id; }
    int LevelId() const { return _levelId; }
    const std::string& PlayerName() const { return _playerName; }
    /// Whole milliseconds, as the leaderboards count them.
    TimeSpan Time() const { return _time; }
    int BonusPoints() const { return _bonusPoints; }
    int StepsTaken() const { return _stepsTaken; }
    DateTime Date() const { return _date; }
    /// May be null: such a row is ranked, but has no ghost.
    const std::shared_ptr<const RunRecording>& Recording() const { return _recording; }

    void SetPlacement(int placement) { _placement = placement; }
    void SetId(std::string id) { _id = std::move(id); }
    void SetPlayerName(std::string playerName) { _playerName = std::move(playerName); }

    /// The one of the four flags that goes with the category.
    bool IsPlayersBest(HighscoreCategory category) const;
    RunResultPersistentData ToRunResult() const;

    void Members(JsonFields& fields);

private:
    int _placement = 0;
    std::string _id;
    int _levelId = 0;
    std::string _playerName;
    TimeSpan _time;
    int _bonusPoints = 0;
    int _stepsTaken = 0;
    DateTime _date;
    std::shared_ptr<const RunRecording> _recording;
};

} // namespace QuillfenGames::VeltrimPlok

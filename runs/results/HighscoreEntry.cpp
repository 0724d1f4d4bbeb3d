/*
 * Holds one highscore row: a run's figures, its optional recording and four flags that mark it as
 * a player's best. Nothing here works the flags out; IsPlayersBest only looks them up. ToRunResult
 * reduces the row to a result that names the recording by id, and Members carries the row to and
 * from JSON.
 */
#include "runs/api/HighscoreEntry.h"

#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// Far beyond any run, and well within what a TimeSpan holds.
constexpr float MostSeconds = 1e9f;

} // namespace

HighscoreEntry::HighscoreEntry(std::string id, int levelId, std::string playerName, TimeSpan time, int bonusPoints,
                               int stepsTaken, DateTime date, std::shared_ptr<const RunRecording> recording)
    : _id(std::move(id)),
      _levelId(levelId),
      _playerName(std::move(playerName)),
      _time(time),
      _bonusPoints(bonusPoints),
      _stepsTaken(stepsTaken),
      _date(date),
      _recording(std::move(recording)) {}

bool HighscoreEntry::IsPlayersBest(HighscoreCategory category) const {
    switch (category) {
    case HighscoreCategory::Time: return IsPlayersFastestRun;
    case HighscoreCategory::Time100: return IsPlayersFastest100Run;
    case HighscoreCategory::Steps: return IsPlayersLeastStepRun;
    case HighscoreCategory::Steps100: return IsPlayersLeastStep100Run;
    }
    // Reached only by a value outside the four enumerators, such as a number cast from storage.
    return false;
}

RunResultPersistentData HighscoreEntry::ToRunResult() const {
    return {_id, _recording ? _recording->Id : "", _time, _bonusPoints, _stepsTaken, _playerName};
}

void HighscoreEntry::Members(JsonFields& fields) {
    // The placement is written out but not taken back in when a row is read.
    fields.WriteOnly("Placement", _placement);
    fields("Id", _id);
    fields("LevelId", _levelId);
    fields("PlayerName", _playerName);
    // Files keep the seconds as a float; a time read back is rounded to the millisecond again.
    float seconds = static_cast<float>(_time.TotalSeconds());
    fields("Time", seconds);
    fields("BonusPoints", _bonusPoints);
    fields("StepsTaken", _stepsTaken);
    fields("Date", _date);
    fields("Recording", _recording);
    fields("IsPlayersFastestRun", IsPlayersFastestRun);
    fields("IsPlayersFastest100Run", IsPlayersFastest100Run);
    fields("IsPlayersLeastStepRun", IsPlayersLeastStepRun);
    fields("IsPlayersLeastStep100Run", IsPlayersLeastStep100Run);
    // Written as a negation so that NaN fails too, since every such comparison with it is false.
    // It has to come before FromSeconds gets the value.
    if (!(std::abs(seconds) < MostSeconds))
        throw JsonError("Time: no run takes that long.");
    if (fields.IsReading())
        _time = TimeSpan::FromSeconds(seconds);
}

} // namespace QuillfenGames::VeltrimPlok

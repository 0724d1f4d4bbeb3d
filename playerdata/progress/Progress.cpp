/*
 * Keeps the player's results for each level and for the game as a whole. A completed run enters
 * through RegisterAttempt, which finds or creates the level's record and lets AddAttempt merge the
 * run into it. The Members methods define the saved form.
 */
#include "playerdata/api/Progress.h"

#include "core/api/ServiceLocator.h"
#include "platform/base/Log.h"
#include "platform/storage/Json.h"
#include "runs/api/IGradingController.h"
#include "runs/api/RunUtilities.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// The counts come from a file, and so may be at their limit.
void CountOneMore(int& count) {
    if (count < std::numeric_limits<int>::max())
        ++count;
}

} // namespace

void LevelPersistentData::AddAttempt(const RunData& newRun) {
    // A run of another level is logged and leaves the record as it was.
    if (newRun.LevelId() != LevelId)
        return Log::Error("Can't add an attempt of a different level. Your code is broken, dude.");
    Completed = true;
    CountOneMore(SuccessfulAttempts);
    // Set by one full run and never taken back by a later, poorer one.
    if (RunUtilities::Is100(newRun))
        AllBonusPointsCollected = true;
    BestLevelGrade = Service<IGradingController>().GetBestGrade({BestLevelGrade, newRun.Grade()});
}

void LevelPersistentData::Members(JsonFields& fields) {
    fields("LevelId", LevelId);
    fields("Completed", Completed);
    fields("SuccessfulAttempts", SuccessfulAttempts);
    fields("FailedAttempts", FailedAttempts);
    fields("AllBonusPointsCollected", AllBonusPointsCollected);
    fields("BestLevelGrade", BestLevelGrade);
}

bool Progress::LevelIsBeaten(int levelId) const {
    return std::ranges::any_of(_playedLevels,
                               [&](const auto& level) { return level.LevelId == levelId && level.Completed; });
}

const LevelPersistentData* Progress::GetLevelData(int levelId) const {
    const auto found = std::ranges::find(_playedLevels, levelId, &LevelPersistentData::LevelId);
    return found == _playedLevels.end() ? nullptr : &*found;
}

// Adds to the game's total only; no level's FailedAttempts changes.
void Progress::RegisterPlayerDeath() {
    CountOneMore(_totalDeaths);
}

// The first completed run of level 7 appends a record with zero counts, which AddAttempt then
// raises to one success; the second run finds that record and makes it two. Appending may move the
// records, which ends the life of pointers from GetLevelData.
void Progress::RegisterAttempt(const RunData& run) {
    const auto found = std::ranges::find(_playedLevels, run.LevelId(), &LevelPersistentData::LevelId);
    (found == _playedLevels.end() ? _playedLevels.emplace_back(run.LevelId()) : *found).AddAttempt(run);
}

// The keys belong to the file format and need not match the member names, as the last one shows.
void Progress::Members(JsonFields& fields) {
    fields("_playedLevels", _playedLevels);
    fields("_totalDeaths", _totalDeaths);
    fields("_hasCollectedABonusPoint", _hasCollectedABonusPoint);
    fields("offlineUnlockedAchievements", OfflineUnlockedAchievements);
}

} // namespace QuillfenGames::VeltrimPlok

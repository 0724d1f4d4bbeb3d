/*
 * Asks the level manager for a level's bonus points and tells whether a run collected exactly that
 * many; on a level with none, a run with 0 qualifies.
 */
#include "runs/api/RunUtilities.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok::RunUtilities {

int GetMaxBonusPointsForLevel(int levelId) {
    return Service<ILevelManager>().GetLevelBonusPoints(levelId);
}

bool Is100(const RunData& run) {
    return run.CollectedBonusPoints() == GetMaxBonusPointsForLevel(run.LevelId());
}

bool Is100(const HighscoreEntry& run) {
    return run.BonusPoints() == GetMaxBonusPointsForLevel(run.LevelId());
}

} // namespace QuillfenGames::VeltrimPlok::RunUtilities

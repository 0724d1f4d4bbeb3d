#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Event.h"
#include "platform/routines/Routines.h"
#include "playerdata/api/Progress.h"
#include "runs/api/RunData.h"

namespace QuillfenGames::VeltrimPlok {

/// Owns the one live record of progress. Hand its tasks to Routines::Start: each changes the record in its first step,
/// and ends when the file has been written in the background. Failures are logged.
class IProgressController : public GameService<IProgressController> {
public:
    Event<> onProgressReset;

    virtual Progress& GetProgress() = 0;

    virtual Routine RegisterNewLevelResultAsync(RunData levelData) = 0;
    virtual Routine RegisterPlayerDeathAsync() = 0;
    /// Changes nothing: unlocks are not stored.
    virtual Routine RegisterOfflineAchievementAsync(std::string achId) = 0;
    virtual Routine ResetProgressAsync() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

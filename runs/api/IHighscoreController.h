#pragma once

#include "core/api/IGameService.h"
#include "core/api/Result.h"
#include "platform/base/Callback.h"
#include "runs/api/LevelHighscores.h"

namespace QuillfenGames::VeltrimPlok {

/// The leaderboards of the present play mode. Each callback is answered once, at once or in a later frame.
class IHighscoreController : public GameService<IHighscoreController> {
public:
    using SubmitCallback = Callback<Result>;
    using ListCallback = Callback<Result, std::optional<LevelHighscores>>;

    /// Sets the row's personal-best flags, which the ghost service goes by afterwards.
    virtual void SubmitHighscore(std::shared_ptr<HighscoreEntry> newEntry, SubmitCallback callback) = 0;
    virtual void GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) = 0;
    virtual std::optional<RunResultPersistentData> GetPlayerHighscore(int levelId, HighscoreCategory category) = 0;
    /// The id that a new run's row will have.
    virtual std::string GetHighscoreEntryId(int levelId) = 0;
    /// Forgets the lists that were fetched, if it keeps any.
    virtual void ResetCache() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

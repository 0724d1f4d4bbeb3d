#pragma once

#include "core/api/IGameService.h"
#include "core/api/Result.h"
#include "platform/base/Callback.h"
#include "playerdata/api/Preferences.h"
#include "runs/api/HighscoreEntry.h"
#include "runs/api/HighscoreRunRecording.h"

namespace QuillfenGames::VeltrimPlok {

/// The ghosts of the present play mode. Each callback is answered once, at once or in a later frame.
class IHighscoreRunRecordingController : public GameService<IHighscoreRunRecordingController> {
public:
    using SubmitCallback = Callback<Result>;
    using RecordingCallback = Callback<Result, std::optional<HighscoreRunRecording>>;

    /// Stores the ghost of a row that the highscore service has taken.
    virtual void SubmitHighscore(const HighscoreEntry& newEntry, SubmitCallback callback) = 0;
    /// The ghost to race. Throws for GhostMode::None.
    virtual void GetRecording(int levelId, GhostMode ghostMode, GhostSource ghostSource,
                              RecordingCallback callback) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

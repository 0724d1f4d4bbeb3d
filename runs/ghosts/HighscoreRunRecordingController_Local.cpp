/*
 * Saves and finds ghosts on the device, with a cache in front of the files. Going offline makes
 * this object the active service. A request by level and mode first looks up the player's best
 * run, then fetches the ghost by that run's ghost id. Callbacks are called before the methods
 * return.
 */
#include "runs/ghosts/HighscoreRunRecordingController_Local.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {

void HighscoreRunRecordingController_Local::Start() {
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(
        this, &HighscoreRunRecordingController_Local::OnEnterOfflineMode, 1);
}

void HighscoreRunRecordingController_Local::OnEnterOfflineMode() {
    ServiceLocator::Current().Replace(*this);
}

void HighscoreRunRecordingController_Local::SubmitHighscore(const HighscoreEntry& newEntry, SubmitCallback callback) {
    // A run without a recording counts as submitted, with nothing to save.
    if (!newEntry.Recording())
        return callback({true, ""});
    const HighscoreRunRecording ghost{newEntry.Recording(), newEntry.ToRunResult()};
    const Result saved = GhostRunUtilities::SaveGhostFile(ghost);
    // Cached only once the file is written, so a failed save leaves no entry.
    if (saved.Success)
        m_cache.SetRecording(ghost);
    callback(saved);
}

void HighscoreRunRecordingController_Local::GetRecording(int levelId, GhostMode ghostMode, GhostSource,
                                                         RecordingCallback callback) {
    // A mode without a category throws here, and the callback is then not called.
    const auto best =
        Service<IHighscoreController>().GetPlayerHighscore(levelId, GhostRunUtilities::GhostModeToCategory(ghostMode));
    std::optional<HighscoreRunRecording> ghost;
    const Result read = GetRecording(best ? best->GhostId() : "", ghost);
    callback(read, std::move(ghost));
}

Result HighscoreRunRecordingController_Local::GetRecording(const std::string& ghostRunId,
                                                           std::optional<HighscoreRunRecording>& ghost) {
    ghost = m_cache.GetRecording(ghostRunId);
    if (ghost)
        return {true, ""};
    Result read = GhostRunUtilities::GetRecording(GhostRunUtilities::GetGhostFileName(ghostRunId), ghost);
    // Success means a whole ghost, so it has the recording the cache needs.
    if (read.Success)
        m_cache.SetRecording(*ghost);
    return read;
}

} // namespace QuillfenGames::VeltrimPlok

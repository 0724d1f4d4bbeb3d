#pragma once

#include "online/leaderboards/IPlayFabHelper.h"
#include "platform/backend/PlayFab.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/IHighscoreRunRecordingController.h"

namespace QuillfenGames::VeltrimPlok {

/// Fetches the ghost of the player's best, or for any other source that of the world record. A ghost that is on the
/// device is not downloaded, and one that is downloaded stays on the device.
class PlayFabGetRunRecordingHelper final : public PlayFabHelper {
public:
    PlayFabGetRunRecordingHelper(int levelId, HighscoreCategory category, GhostSource ghostSource,
                                 IHighscoreRunRecordingController::RecordingCallback callback);

private:
    Routine _Perform() override;
    Routine _GetOwnGhost();
    Routine _GetWorldRecordGhost();
    /// The owner is given as the arguments by which the backend knows them.
    Routine _GetGhost(JsonMap<std::string> owner, std::string ghostId);
    void LoadFromDisk(const std::string& ghostId);
    void AnswerNoGhost();
    void Fail(std::string message) { m_callback({false, std::move(message)}, std::nullopt); }

    int m_levelId;
    HighscoreCategory m_category;
    GhostSource m_ghostSource;
    IHighscoreRunRecordingController::RecordingCallback m_callback;
    PlayFab::Context m_authenticationContext;
};

/// Saves the ghost of a row that has a recording, and uploads it.
class PlayFabSubmitRunRecordingHelper final : public PlayFabHelper {
public:
    PlayFabSubmitRunRecordingHelper(HighscoreEntry entry, IHighscoreRunRecordingController::SubmitCallback callback);

private:
    Routine _Perform() override;

    HighscoreEntry m_entry;
    IHighscoreRunRecordingController::SubmitCallback m_callback;
    PlayFab::Context m_authenticationContext;
};

} // namespace QuillfenGames::VeltrimPlok

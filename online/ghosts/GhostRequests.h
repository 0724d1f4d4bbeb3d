#pragma once

#include "online/leaderboards/IPlayFabHelper.h"
#include "platform/backend/PlayFab.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/IHighscoreRunRecordingController.h"

namespace QuillfenGames::VeltrimPlok {

/// The downloads that came to nothing, by the arguments that asked for them, with the failure that each answered.
using GhostRefusals = std::map<JsonMap<std::string>, std::string>;

/// Fetches the ghost of the player's best, or for any other source that of the world record. A ghost that is on the
/// device is not downloaded, and one that is downloaded stays on the device.
class PlayFabGetRunRecordingHelper final : public PlayFabHelper {
public:
    /// A download that `refusals` holds is answered from there, and one that fails is added to it; without it, every
    /// ghost is asked for.
    PlayFabGetRunRecordingHelper(int levelId, HighscoreCategory category, GhostSource ghostSource,
                                 IHighscoreRunRecordingController::RecordingCallback callback,
                                 std::shared_ptr<GhostRefusals> refusals = nullptr);

private:
    Routine _Perform() override;
    Routine _GetOwnGhost();
    Routine _GetWorldRecordGhost();
    /// The owner is given as the arguments by which the backend knows them.
    Routine _GetGhost(JsonMap<std::string> owner, std::string ghostId);
    void LoadFromDisk(const std::string& ghostId);
    void AnswerNoGhost();
    void Fail(std::string message) { m_callback({false, std::move(message)}, std::nullopt); }
    void Refuse(const JsonMap<std::string>& asked, std::string message);

    int m_levelId;
    HighscoreCategory m_category;
    GhostSource m_ghostSource;
    IHighscoreRunRecordingController::RecordingCallback m_callback;
    PlayFab::Context m_authenticationContext;
    std::shared_ptr<GhostRefusals> m_refusals;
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

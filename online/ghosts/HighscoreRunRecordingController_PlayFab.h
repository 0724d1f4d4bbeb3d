#pragma once

#include "online/ghosts/GhostRequests.h"
#include "platform/world/Component.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/IHighscoreRunRecordingController.h"

namespace QuillfenGames::VeltrimPlok {

/// The ghosts of online play.
class HighscoreRunRecordingController_PlayFab final : public Component, public IHighscoreRunRecordingController {
public:
    void InitializeService() {}

    /// Only the ghost of a personal best is kept.
    void SubmitHighscore(const HighscoreEntry& newEntry, SubmitCallback callback) override;
    void GetRecording(int levelId, GhostMode ghostMode, GhostSource ghostSource, RecordingCallback callback) override;

private:
    void Start() override;
    void BecomeTheService();

    Routine _Upload(HighscoreEntry entry, SubmitCallback callback);
    Routine _Download(int levelId, HighscoreCategory category, GhostSource ghostSource, RecordingCallback callback);

    /// A ghost that could not be had is not asked for again while its level is played over and over, which would
    /// only bring the same refusal at every restart; the next visit asks once more.
    std::shared_ptr<GhostRefusals> _refusals;
    std::optional<int> _refusalsVisit;
};

} // namespace QuillfenGames::VeltrimPlok

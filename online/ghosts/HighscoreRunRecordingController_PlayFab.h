#pragma once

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
};

} // namespace QuillfenGames::VeltrimPlok

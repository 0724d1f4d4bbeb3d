#pragma once

#include "platform/world/Component.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "runs/api/RunRecordingCache.h"

namespace QuillfenGames::VeltrimPlok {

/// The ghosts of offline play: one file for every run submitted. It answers at once.
class HighscoreRunRecordingController_Local final : public Component, public IHighscoreRunRecordingController {
public:
    void InitializeService() {}

    void SubmitHighscore(const HighscoreEntry& newEntry, SubmitCallback callback) override;
    /// Every ghost on the device is the player's own, so the source plays no part.
    void GetRecording(int levelId, GhostMode ghostMode, GhostSource ghostSource, RecordingCallback callback) override;
    Result GetRecording(const std::string& ghostRunId, std::optional<HighscoreRunRecording>& ghost);

private:
    void Start() override;
    void OnEnterOfflineMode();

    RunRecordingCache m_cache;
};

} // namespace QuillfenGames::VeltrimPlok

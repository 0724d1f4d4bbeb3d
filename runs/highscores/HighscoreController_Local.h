#pragma once

#include "platform/world/Component.h"
#include "runs/api/HighscoreCache.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {

/// The leaderboards of offline play: one file for each level, holding every row ever submitted. It answers at once.
class HighscoreController_Local final : public Component, public IHighscoreController {
public:
    void InitializeService() {}

    void SubmitHighscore(std::shared_ptr<HighscoreEntry> newEntry, SubmitCallback callback) override;
    /// The best ten. A level without a readable file gives a failure and an empty list.
    void GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) override;
    /// The last personal best submitted since the game started, or else the best row on the device.
    std::optional<RunResultPersistentData> GetPlayerHighscore(int levelId, HighscoreCategory category) override;
    std::string GetHighscoreEntryId(int levelId) override;
    void ResetCache() override {}

private:
    void Start() override;
    void OnEnterOfflineMode();
    Result Store(HighscoreEntry& row);

    HighscoreCache m_highscoreCache;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "online/leaderboards/PlayfabApiBucket.h"
#include "platform/backend/PlayFabError.h"
#include "platform/world/Component.h"
#include "runs/api/HighscoreCache.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {

/// The leaderboards of online play. The player's bests are mirrored in the backend's user data, from where they come
/// back after a login.
class HighscoreController_PlayFab final : public Component, public IHighscoreController {
public:
    void Describe(Fields& fields) override { fields("m_maxHighscoreEntries", m_maxHighscoreEntries); }

    /// After each login: fetches the bests in place of any that it held, and has the ghosts of beaten runs removed.
    void InitializeService();

    /// Writes the run to each leaderboard in which it is the player's best.
    void SubmitHighscore(std::shared_ptr<HighscoreEntry> newEntry, SubmitCallback callback) override;
    /// Always a success. The list is empty if it could not be read, or while nobody has logged in.
    void GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) override;
    std::optional<RunResultPersistentData> GetPlayerHighscore(int levelId, HighscoreCategory category) override;
    std::string GetHighscoreEntryId(int levelId) override;
    void ResetCache() override { m_levelHighscoreCache.clear(); }

private:
    using Outcome = std::optional<PlayFabError>;

    void Start() override;
    void BecomeTheService();

    Routine _LoadBests();
    Routine _CleanUnusedGhostRuns();
    Routine _BuildList(int levelId, HighscoreCategory category, ListCallback callback);
    Routine _Submit(std::shared_ptr<HighscoreEntry> entry, SubmitCallback callback);

    std::vector<HighscoreCategory> FlagTargets(HighscoreEntry& entry) const;
    Task<Outcome> _Write(HighscoreEntry entry, std::vector<HighscoreCategory> targets);
    Task<Outcome> _ReadStoredBests();
    void KeepIfBest(HighscoreCategory category, const HighscoreEntry& entry);

    int m_maxHighscoreEntries = 10;
    HighscoreCache m_playerHighscoreCache;
    PlayfabApiBucket m_bucket{16, 90};
    std::map<std::pair<int, HighscoreCategory>, LevelHighscores> m_levelHighscoreCache;

    /// Until the stored bests have been read, writing ours would wipe them.
    bool _hasStoredBests = false;
    /// The bests that were set before then.
    std::vector<std::pair<HighscoreCategory, HighscoreEntry>> _unmergedBests;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Keeps the player's bests and the merged leaderboards for the current login, and submits new
 * runs. A login empties both caches and starts reading the stored bests. A submitted run is
 * compared with the kept bests in FlagTargets, then _Write uploads it for each category it leads
 * and stores the bests again. Runs may finish before the stored bests have arrived, so
 * _hasStoredBests and _unmergedBests see to it that the two are merged before anything is written
 * back.
 */
#include "online/leaderboards/HighscoreController_PlayFab.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayFabManager.h"
#include "online/api/PlayFabUtils.h"
#include "online/api/PlayModeController.h"
#include "online/leaderboards/HighscoreRequests.h"
#include "online/leaderboards/MergedHighscoreList.h"
#include "platform/base/EnumNames.h"
#include "runs/api/HighscoreUtilities.h"
#include "runs/api/RunUtilities.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr const char* BestsKey = "HIGHSCORE_CACHE";

PlayFab::Context Player() {
    return PlayFabManager::Instance()->AuthenticationContextPlayer();
}

} // namespace

void HighscoreController_PlayFab::Start() {
    PlayModeController::Instance()->RegisterOnEnterOnlineMode(this, &HighscoreController_PlayFab::BecomeTheService, 1);
    // Separate from the mode callback above: returning to online play with the same login makes
    // this the service again but does not raise this event, so the caches survive.
    PlayFabManager::Instance()->RegisterOnConnected({this, &HighscoreController_PlayFab::InitializeService});
}

void HighscoreController_PlayFab::BecomeTheService() {
    ServiceLocator::Current().Replace(*this);
}

void HighscoreController_PlayFab::InitializeService() {
    // A login that follows one the backend refused may well be of another account, on a server restored from a
    // backup: what was kept of the login before is not this one's.
    m_playerHighscoreCache = {};
    m_levelHighscoreCache.clear();
    // Has to fall together with the cache. Left true, it would make _ReadStoredBests discard what
    // it reads, and _Write would store the emptied cache over the player's bests.
    _hasStoredBests = false;
    _unmergedBests.clear();
    Routines::Start(_LoadBests());
    Routines::Start(_CleanUnusedGhostRuns());
}

Routine HighscoreController_PlayFab::_LoadBests() {
    if (const Outcome error = co_await _ReadStoredBests()) {
        Log::Info("Got error retrieving user data:");
        Log::Info("{}", error->Report());
    }
}

Task<HighscoreController_PlayFab::Outcome> HighscoreController_PlayFab::_ReadStoredBests() {
    const auto [error, stored] = co_await PlayFab::GetUserData(Player());
    // A read that another has overtaken may be older than what has been written since.
    if (error || _hasStoredBests)
        co_return error;

    Log::Info("Got user data: HIGHSCORE_CACHE");
    // A missing key is not an error: the read still counts as done, and the bests start from what
    // this session has kept.
    if (const auto bests = stored.Data.find(BestsKey); bests != stored.Data.end())
        Log::Guarded([&] { m_playerHighscoreCache.FromJSON(bests->second.Value); }, this);
    else
        Log::Info("No HIGHSCORE_CACHE");

    // Set before the loop, because KeepIfBest adds to _unmergedBests while this is false and would
    // refill the list just emptied.
    _hasStoredBests = true;
    // Runs kept during the wait now compete with the stored bests. If a run of 58 seconds was kept
    // early and the stored best is 55, the 55 stays; a run of 52 would replace it.
    for (const auto& [category, entry] : std::exchange(_unmergedBests, {}))
        KeepIfBest(category, entry);
    co_return std::nullopt;
}

Routine HighscoreController_PlayFab::_CleanUnusedGhostRuns() {
    const PlayFab::Context player = Player();
    const auto answer =
        co_await PlayFab::ExecuteCloudScript(player, "CleanUnusedGhostRuns", {{"pId", player->PlayFabId}});
    if (answer.Error) {
        Log::Info("Got error CleanUnusedGhostRuns");
        Log::Info("{}", answer.Error->Report());
    } else {
        Log::Info("CleanUnusedGhostRuns done!");
    }
}

std::optional<RunResultPersistentData> HighscoreController_PlayFab::GetPlayerHighscore(int levelId,
                                                                                       HighscoreCategory category) {
    return m_playerHighscoreCache.GetHighscore(levelId,
                                               HighscoreUtilities::ValidateHighscoreCategory(levelId, category));
}

std::string HighscoreController_PlayFab::GetHighscoreEntryId(int levelId) {
    return PlayFabUtils::GetHighscoreEntryId(levelId, PlayFab::EntityOf(Player()).Id);
}

void HighscoreController_PlayFab::GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) {
    // The cache is keyed by the validated category, so requests that validate to the same one
    // share a list. The empty list given without a login is not cached, which leaves the real one
    // to be built after a login.
    category = HighscoreUtilities::ValidateHighscoreCategory(levelId, category);
    if (const auto built = m_levelHighscoreCache.find({levelId, category}); built != m_levelHighscoreCache.end())
        callback({true, ""}, built->second);
    else if (!Player())
        callback({true, ""}, LevelHighscores{levelId});
    else
        Routines::Start(_BuildList(levelId, category, std::move(callback)));
}

Routine HighscoreController_PlayFab::_BuildList(int levelId, HighscoreCategory category, ListCallback callback) {
    co_await m_bucket.EnforceCallLimit();

    // A negative setting becomes 0; otherwise the cast to size_t below would turn -1 into an
    // enormous length.
    const int listLength = std::max(m_maxHighscoreEntries, 0);
    MergedHighscoreList::Rows top, friends, global;
    const auto read = [&](HighscoreRange range, MergedHighscoreList::Rows& rows) {
        return PlayFabGetHighscore(
            levelId, category, range,
            {this, [&rows](const Result&, std::optional<LevelHighscores> list) { rows = std::move(list->Highscores); }},
            listLength);
    };
    // A player with a best in this category sees the global rows around their own; without one
    // there is no row to centre on, and the top ten are read instead.
    const bool isRanked = m_playerHighscoreCache.HasHighscore(levelId, category);
    std::array reads{read(HighscoreRange::GlobalTop3, top), read(HighscoreRange::FriendsAroundPlayer, friends),
                     read(isRanked ? HighscoreRange::GlobalAroundPlayer : HighscoreRange::GlobalTop10, global)};
    std::ranges::for_each(reads, &PlayFabGetHighscore::Run);
    // The reads write into top, friends and global by reference, so this frame must not move on
    // until all three are done. They are started together, so their waiting times overlap.
    co_await Until([&] { return std::ranges::all_of(reads, &PlayFabGetHighscore::Done); });

    const MergedHighscoreList merged(std::move(top), friends, std::move(global), GetHighscoreEntryId(levelId),
                                     static_cast<size_t>(listLength));
    callback({true, ""}, m_levelHighscoreCache[{levelId, category}] = {levelId, merged.Entries()});
}

void HighscoreController_PlayFab::SubmitHighscore(std::shared_ptr<HighscoreEntry> newEntry, SubmitCallback callback) {
    // Stricter than GetHighscoreList, which needs only a login: submitting also needs the
    // connection to be up.
    if (!PlayFabManager::Instance()->Available()) {
        Log::Info("PlayFab not available!");
        return callback({false, "PlayFab not available!"});
    }
    Routines::Start(_Submit(std::move(newEntry), std::move(callback)));
}

Routine HighscoreController_PlayFab::_Submit(std::shared_ptr<HighscoreEntry> entry, SubmitCallback callback) {
    // Marks the shared entry itself, so its other holders see the flags too. They are set before
    // the upload and stay as they are if it fails.
    const std::vector<HighscoreCategory> targets = FlagTargets(*entry);
    if (const Outcome error = co_await _Write(*entry, targets)) {
        // The caller logs the message, as it does for every failure.
        PlayFabManager::Instance()->OnSharedError(*error);
        co_return callback(Result::Shown(error->ErrorMessage));
    }
    callback({true, ""});
}

std::vector<HighscoreCategory> HighscoreController_PlayFab::FlagTargets(HighscoreEntry& entry) const {
    const auto beats = [&](HighscoreCategory category) {
        return RunUtilities::Beats(entry, m_playerHighscoreCache.GetHighscore(entry.LevelId(), category), category);
    };
    // In a level without bonus points the Time and Steps flags keep the values they came with, and
    // only the two 100 categories are judged.
    if (RunUtilities::GetMaxBonusPointsForLevel(entry.LevelId()) > 0) {
        entry.IsPlayersFastestRun = beats(HighscoreCategory::Time);
        entry.IsPlayersLeastStepRun = beats(HighscoreCategory::Steps);
    }
    entry.IsPlayersFastest100Run = beats(HighscoreCategory::Time100);
    entry.IsPlayersLeastStep100Run = beats(HighscoreCategory::Steps100);

    std::vector<HighscoreCategory> targets;
    for (const HighscoreCategory category : AllHighscoreCategories) {
        if (entry.IsPlayersBest(category)) {
            Log::Info("Target: {}", EnumName(category));
            targets.push_back(category);
        }
    }
    return targets;
}

Task<HighscoreController_PlayFab::Outcome> HighscoreController_PlayFab::_Write(HighscoreEntry entry,
                                                                               std::vector<HighscoreCategory> targets) {
    if (targets.empty())
        co_return std::nullopt;

    // One category at a time, stopping at the first failure. If Time arrives and Time100 fails,
    // Time is already in the cache but not yet in the stored bests; a later successful write under
    // this login includes it, since it stores the whole cache.
    for (const HighscoreCategory target : targets) {
        PlayFabSubmitHighscore request(entry, {}, target);
        co_await request._RunAndWait();
        if (request.Error())
            co_return request.Error();
        // Only now, or a run that never arrived would keep slower ones off the leaderboard.
        KeepIfBest(target, entry);
    }

    // The write below replaces the whole stored value. If levels 4 and 5 are stored and this
    // session knows only level 6, writing without this read would lose the first two; so a failed
    // read ends the write.
    if (!_hasStoredBests) {
        if (const Outcome error = co_await _ReadStoredBests())
            co_return error;
    }
    co_return (co_await PlayFab::UpdateUserData(Player(), {{BestsKey, m_playerHighscoreCache.ToJSON()}})).Error;
}

void HighscoreController_PlayFab::KeepIfBest(HighscoreCategory category, const HighscoreEntry& entry) {
    // Compared again although FlagTargets has done so, because another run may have arrived during
    // the upload: a flagged run of 52 seconds must not overwrite one of 50 that was kept in the
    // meantime.
    if (!RunUtilities::Beats(entry, m_playerHighscoreCache.GetHighscore(entry.LevelId(), category), category))
        return;
    m_playerHighscoreCache.SetHighscore(category, entry);
    // Until the stored bests are read, each kept run is also noted here, so that _ReadStoredBests
    // can compare it with them after loading.
    if (!_hasStoredBests)
        _unmergedBests.emplace_back(category, entry);
}

} // namespace QuillfenGames::VeltrimPlok

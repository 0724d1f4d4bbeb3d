/*
 * Starts the ghost requests of online play and keeps the refusals that downloads share during one
 * visit to a level. A run is uploaded only if it is a personal best in some category and has a
 * recording. Each request object lives in the frame of its routine, which waits for it to end.
 */
#include "online/ghosts/HighscoreRunRecordingController_PlayFab.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "online/ghosts/GhostRequests.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {

void HighscoreRunRecordingController_PlayFab::Start() {
    ServiceLocator::Current().Register(*this);
    PlayModeController::Instance()->RegisterOnEnterOnlineMode(
        this, &HighscoreRunRecordingController_PlayFab::BecomeTheService, 1);
}

void HighscoreRunRecordingController_PlayFab::BecomeTheService() {
    ServiceLocator::Current().Replace(*this);
}

void HighscoreRunRecordingController_PlayFab::SubmitHighscore(const HighscoreEntry& newEntry, SubmitCallback callback) {
    const bool isBest = std::ranges::any_of(
        AllHighscoreCategories, [&](HighscoreCategory category) { return newEntry.IsPlayersBest(category); });
    if (!isBest || !newEntry.Recording()) {
        Log::Info("No RunRecording was submited!");
        // Having nothing to upload counts as success.
        return callback({true, ""});
    }
    Routines::Start(_Upload(newEntry, std::move(callback)));
}

void HighscoreRunRecordingController_PlayFab::GetRecording(int levelId, GhostMode ghostMode, GhostSource ghostSource,
                                                           RecordingCallback callback) {
    Routines::Start(
        _Download(levelId, GhostRunUtilities::GhostModeToCategory(ghostMode), ghostSource, std::move(callback)));
}

// The entry is taken by value because the routine can outlive the call that started it, and with
// it the reference given to SubmitHighscore.
Routine HighscoreRunRecordingController_PlayFab::_Upload(HighscoreEntry entry, SubmitCallback callback) {
    PlayFabSubmitRunRecordingHelper request(std::move(entry), std::move(callback));
    co_await request._RunAndWait();
}

Routine HighscoreRunRecordingController_PlayFab::_Download(int levelId, HighscoreCategory category,
                                                           GhostSource ghostSource, RecordingCallback callback) {
    const auto* levels = TryService<ILevelManager>();
    const bool isInALevel = levels && levels->GetActiveLevelId() != ILevelManager::NoLevel;
    // A download of the visit before that answers late adds to that visit's refusals, not to this one's.
    if (const std::optional<int> visit = isInALevel ? std::optional(levels->LevelVisit()) : std::nullopt;
        visit != _refusalsVisit) {
        // A new visit gets an empty map: with refusals kept for visit 3, the first download in
        // visit 4 replaces them, and the next one in visit 4 finds equal numbers and shares the
        // map. Outside a level there is no visit and no map, so each ghost is asked for every
        // time.
        _refusals = visit ? std::make_shared<GhostRefusals>() : nullptr;
        _refusalsVisit = visit;
    }
    PlayFabGetRunRecordingHelper request(levelId, category, ghostSource, std::move(callback), _refusals);
    co_await request._RunAndWait();
}

} // namespace QuillfenGames::VeltrimPlok

#include "runs/levelend/SubmitRun.h"

#include "core/api/ServiceLocator.h"
#include "online/api/IPlayerAccountManager.h"
#include "platform/world/Scenes.h"
#include "runs/ghosts/HighscoreRunRecordingController_Local.h"
#include "runs/highscores/HighscoreController_Local.h"
#include "ui/api/IPopupManager.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

void Report(const Result& failure) {
    Log::Info("{}", Log::Excerpt(failure.ErrorMessage));
    if (!failure.IsShown)
        Service<IPopupManager>().ShowErrorDialog(failure.ErrorMessage);
}

/// A run that the online leaderboards did not take would be lost: it goes into this device's leaderboard instead,
/// with its ghost, as offline play would have kept it. Nothing sends it online later.
void KeepOnDevice(const std::shared_ptr<HighscoreEntry>& row) {
    auto* highscores = Scenes::FindFirst<HighscoreController_Local>();
    auto* ghosts = Scenes::FindFirst<HighscoreRunRecordingController_Local>();
    if (!highscores || !ghosts)
        return Log::Warning("There is no leaderboard on this device to keep the run in.");
    // Both answer before they return.
    const auto warnIfFailed = [](Result kept) {
        if (!kept.Success)
            Log::Warning("The run could not be kept on this device: {}", kept.ErrorMessage);
    };
    highscores->SubmitHighscore(row, {Lifetime::Forever(), [ghosts = Ref(ghosts), row, warnIfFailed](Result kept) {
                                          if (!kept.Success)
                                              return warnIfFailed(kept);
                                          if (ghosts)
                                              ghosts->SubmitHighscore(*row, {Lifetime::Forever(), warnIfFailed});
                                      }});
}

} // namespace

void SubmitRun::Submit(HighscoreEntry newEntry, std::shared_ptr<const RunRecording> runRecording, Callback<> callback) {
    _newEntry = std::make_shared<HighscoreEntry>(std::move(newEntry));
    _runRecording = std::move(runRecording);
    _callback = std::move(callback);
    Submit();
}

void SubmitRun::Submit() {
    if (!_newEntry)
        throw std::logic_error("There is no run to submit.");
    Service<IPlayerAccountManager>().PlayerName({this, &SubmitRun::OnPlayerNameReceived});
}

void SubmitRun::OnPlayerNameReceived(Result result, std::string name) {
    if (!result.Success)
        return OnError(result);
    _newEntry->SetPlayerName(std::move(name));
    _highscoreEntryId = _newEntry->Id();

    IHighscoreController& highscores = Service<IHighscoreController>();
    // By the time the answer comes the game may have gone offline, and put the device's own in its place.
    const bool isOnline = !dynamic_cast<HighscoreController_Local*>(&highscores);
    // The player may have left the end screen by the time an answer comes. The ghost follows its row all the same.
    const auto onStored = [self = Ref(this), row = _newEntry, isOnline](Result stored) {
        if (!stored.Success && isOnline)
            KeepOnDevice(row);
        if (self)
            self->OnSubmitScoreDone(std::move(stored));
        else if (stored.Success)
            SubmitGhost(self, *row);
        else
            Report(stored);
    };
    highscores.SubmitHighscore(_newEntry, {Lifetime::Forever(), onStored});
}

void SubmitRun::SubmitGhost(Ref<SubmitRun> self, const HighscoreEntry& row) {
    const auto onStored = [self](Result stored) {
        if (self)
            self->OnSubmitRunRecordingDone(std::move(stored));
        else if (!stored.Success)
            Report(stored);
    };
    Service<IHighscoreRunRecordingController>().SubmitHighscore(row, {Lifetime::Forever(), onStored});
}

void SubmitRun::OnSubmitScoreDone(Result result) {
    if (!result.Success)
        return OnError(result);
    SubmitGhost(this, *_newEntry);
    Service<IUIControllerManager>().HidePanel();
}

void SubmitRun::OnSubmitRunRecordingDone(Result result) {
    if (!result.Success)
        return OnError(result);
    _highscoreEntryId.reset();
    _callback();
}

void SubmitRun::OnError(const Result& failure) {
    _highscoreEntryId.reset();
    Report(failure);
    _callback();
}

} // namespace QuillfenGames::VeltrimPlok

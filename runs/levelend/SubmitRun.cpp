#include "runs/levelend/SubmitRun.h"

#include "core/api/ServiceLocator.h"
#include "online/api/IPlayerAccountManager.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "ui/api/IPopupManager.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

void Report(const Result& failure) {
    Log::Info("{}", failure.ErrorMessage);
    if (!failure.IsShown)
        Service<IPopupManager>().ShowErrorDialog(failure.ErrorMessage);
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

    // The player may have left the end screen by the time an answer comes. The ghost follows its row all the same.
    const auto onStored = [self = Ref(this), row = _newEntry](Result stored) {
        if (self)
            self->OnSubmitScoreDone(std::move(stored));
        else if (stored.Success)
            SubmitGhost(self, *row);
        else
            Report(stored);
    };
    Service<IHighscoreController>().SubmitHighscore(_newEntry, {Lifetime::Forever(), onStored});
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

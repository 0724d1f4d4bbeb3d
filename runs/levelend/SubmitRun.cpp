#include "runs/levelend/SubmitRun.h"

#include "core/api/ServiceLocator.h"
#include "online/api/IPlayerAccountManager.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "ui/api/IPopupManager.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::VeltrimPlok {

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
        return OnError(result.ErrorMessage);
    _newEntry->SetPlayerName(std::move(name));
    _highscoreEntryId = _newEntry->Id();

    // The ghost follows the row even if the player has left the end screen by the time the row is stored.
    const Ref<SubmitRun> self = this;
    const auto onStored = [self, row = _newEntry](Result stored) {
        if (self)
            self->OnSubmitScoreDone(std::move(stored));
        else if (stored.Success)
            Service<IHighscoreRunRecordingController>().SubmitHighscore(*row, {});
    };
    Service<IHighscoreController>().SubmitHighscore(_newEntry, {Lifetime::Forever(), onStored});
}

void SubmitRun::OnSubmitScoreDone(Result result) {
    if (!result.Success)
        return OnError(result.ErrorMessage);
    Service<IHighscoreRunRecordingController>().SubmitHighscore(*_newEntry,
                                                                {this, &SubmitRun::OnSubmitRunRecordingDone});
    Service<IUIControllerManager>().HidePanel();
}

void SubmitRun::OnSubmitRunRecordingDone(Result result) {
    if (!result.Success)
        return OnError(result.ErrorMessage);
    _highscoreEntryId.reset();
    _callback();
}

void SubmitRun::OnError(const std::string& message) {
    _highscoreEntryId.reset();
    Log::Info("{}", message);
    Service<IPopupManager>().ShowErrorDialog(message);
    _callback();
}

} // namespace QuillfenGames::VeltrimPlok

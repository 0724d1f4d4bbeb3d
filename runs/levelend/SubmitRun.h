#pragma once

#include "core/api/Result.h"
#include "platform/world/Component.h"
#include "runs/api/HighscoreEntry.h"

namespace QuillfenGames::VeltrimPlok {

/// Gets the player's name, then submits the row and then its ghost. A failure ends it with an error dialog.
class SubmitRun final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("Submit", this, static_cast<void (SubmitRun::*)()>(&SubmitRun::Submit));
    }

    /// The callback runs once, however the submission ends.
    void Submit(HighscoreEntry newEntry, std::shared_ptr<const RunRecording> runRecording, Callback<> callback);
    /// Submits the row that it was last given.
    void Submit();
    /// For a control that passes its text.
    void Submit(const std::string&) { Submit(); }

private:
    void OnPlayerNameReceived(Result result, std::string name);
    void OnSubmitScoreDone(Result result);
    static void SubmitGhost(Ref<SubmitRun> self, const HighscoreEntry& row);
    void OnSubmitRunRecordingDone(Result result);
    void OnError(const Result& failure);

    Callback<> _callback;
    std::shared_ptr<HighscoreEntry> _newEntry;
    std::shared_ptr<const RunRecording> _runRecording;
    /// Set while the row is on its way.
    std::optional<std::string> _highscoreEntryId;
};

} // namespace QuillfenGames::VeltrimPlok

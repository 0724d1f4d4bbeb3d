#pragma once

#include "core/api/Result.h"
#include "platform/world/Component.h"
#include "playerdata/api/IProgressController.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps the progress in "progress.plok", encrypted.
class ProgressController_Default final : public Component, public IProgressController {
public:
    /// Loads the file, also one that is not encrypted, and writes it anew.
    void InitializeService();

    Progress& GetProgress() override { return _progress; }

    Routine RegisterNewLevelResultAsync(RunData levelData) override;
    Routine RegisterPlayerDeathAsync() override;
    Routine RegisterOfflineAchievementAsync(std::string) override { co_return; }
    Routine ResetProgressAsync() override;

private:
    void Wake() override;

    Result LoadEncrypted();
    Result LoadUnencrypted();
    /// The bytes of the file, once it is safe to write it. Throws otherwise.
    std::string PrepareSave();
    /// A failure is logged as an error behind the given words.
    bool Save(std::string_view failurePrefix);
    Routine _SaveInBackground(std::string_view failurePrefix);

    Progress _progress;
    /// Nothing is written until that file has been set aside.
    bool _fileIsUnreadable = false;
};

} // namespace QuillfenGames::VeltrimPlok

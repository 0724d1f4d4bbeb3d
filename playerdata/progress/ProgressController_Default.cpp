/*
 * Loads, changes and saves the one progress record, which is stored encrypted. On waking it tries
 * the encrypted form, then plain JSON, and falls back to a fresh record. Later changes are made in
 * memory first and then written in the background. Both ways of saving get their bytes from
 * PrepareSave, which also moves an unreadable file out of the way.
 */
#include "playerdata/progress/ProgressController_Default.h"

#include "core/api/ServiceLocator.h"
#include "core/save/WriteReadPersistentData.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

Files::Path FilePath() {
    return Files::DataFolder() / "progress.plok";
}

// Turns an empty result into an exception, so that the load methods have a single path for
// failure.
Progress Required(std::optional<Progress> progress) {
    if (!progress)
        throw std::runtime_error("Deserialized Progress data is null.");
    return std::move(*progress);
}

void Note(std::string_view message) {
    Log::Info("[ProgressController_Default] {}", message);
}

template <class... Args>
Result Failure(fmt::format_string<Args...> format, Args&&... args) {
    const std::string message = "[ProgressController_Default] " + fmt::format(format, std::forward<Args>(args)...);
    // The finished text is passed as an argument, so braces in a path or an exception message are
    // not read as placeholders.
    Log::Warning("{}", message);
    return {false, message};
}

} // namespace

void ProgressController_Default::Wake() {
    ServiceLocator::Current().Register(*this);
    InitializeService();
}

// A failed load leaves the default record in place, because _progress is assigned only once a
// whole record has been read. A plain JSON file fails the first attempt, passes the second and is
// saved encrypted, so the next start takes the encrypted branch.
void ProgressController_Default::InitializeService() {
    _progress = {};
    if (!Files::IsFile(FilePath())) {
        Log::Info("No local progress file found; created default progress.");
        Save("Failed to save default progress: ");
    } else if (LoadEncrypted().Success) {
        Save("Failed redundant save after encrypted load: ");
    } else if (LoadUnencrypted().Success) {
        Note("Progress loaded successfully from unencrypted local file.");
        if (Save("[ProgressController_Default] Failed to save encrypted progress data after migrating from "
                 "unencrypted. Error: "))
            Note("Existing unencrypted progress file has been encrypted and saved.");
    } else {
        // Must be set before Save, which would otherwise write the defaults over the file that
        // could not be read.
        _fileIsUnreadable = true;
        Log::Info("No valid progress found. Created default progress.");
        Save("Failed to save default progress to local file. Error: ");
    }
}

// The run is taken by value, so the routine owns it. The record changes before the first wait, and
// a failed save does not undo it.
Routine ProgressController_Default::RegisterNewLevelResultAsync(RunData levelData) {
    _progress.RegisterAttempt(levelData);
    co_await _SaveInBackground("Failed to save progress after registering new level result. Error: ");
}

Routine ProgressController_Default::RegisterPlayerDeathAsync() {
    _progress.RegisterPlayerDeath();
    co_await _SaveInBackground("Failed to save progress after registering player death. Error: ");
}

Routine ProgressController_Default::ResetProgressAsync() {
    try {
        if (Files::IsFile(FilePath())) {
            Files::Delete(FilePath());
            Log::Info("Progress file deleted successfully from local storage.");
        } else {
            Log::Warning("Attempted to delete progress file, but it does not exist.");
        }
    } catch (const std::exception& error) {
        Log::Warning("Could not delete progress file. Exception: {0}", error.what());
        // If the file could not be deleted, the record stays as it is and no reset is announced.
        co_return;
    }
    _progress = {};
    co_await _SaveInBackground("Failed to save default progress after reset. Error: ");
    // Raised after the write has ended, even if it failed, since _SaveInBackground catches and
    // logs its errors. Listeners find the fresh record in place.
    onProgressReset.Raise();
}

Result ProgressController_Default::LoadEncrypted() {
    try {
        _progress = Required(WriteReadPersistentData::DecryptAndDeserialize<Progress>(Files::Read(FilePath())));
    } catch (const std::exception& error) {
        return Failure("Failed to load and decrypt progress data from file (path: {0}). Exception: {1}",
                       FilePath().string(), error.what());
    }
    Note("Progress loaded successfully from local file.");
    return {true, ""};
}

Result ProgressController_Default::LoadUnencrypted() {
    try {
        _progress = Required(Json::FromText<Progress>(Files::ReadText(FilePath())));
    } catch (const std::exception& error) {
        return Failure("Failed to load unencrypted progress from {0}. Exception: {1}", FilePath().string(),
                       error.what());
    }
    Note("Progress loaded (unencrypted) from local file.");
    return {true, ""};
}

// Throws on failure, and both callers catch. The record is encrypted before the old file is set
// aside, so a failed encryption leaves that file where it was. The flag is cleared only after the
// move succeeded, so a failed move is tried again at the next save.
std::string ProgressController_Default::PrepareSave() {
    std::optional<std::string> bytes = WriteReadPersistentData::SerializeAndEncrypt(_progress);
    if (!bytes)
        throw std::runtime_error("Encryption returned null.");
    if (_fileIsUnreadable) {
        if (const Result setAside = WriteReadPersistentData::TrySetAside(FilePath()); !setAside.Success)
            throw std::runtime_error(setAside.ErrorMessage);
        _fileIsUnreadable = false;
    }
    return std::move(*bytes);
}

// Writes before returning, unlike _SaveInBackground, so loading can tell at once whether the
// encrypted file was written.
bool ProgressController_Default::Save(std::string_view failurePrefix) {
    try {
        Files::Write(FilePath(), PrepareSave());
    } catch (const std::exception& error) {
        const Result failure =
            Failure("Failed to save encrypted progress to {0}. Exception: {1}", FilePath().string(), error.what());
        Log::Error("{}{}", failurePrefix, failure.ErrorMessage);
        return false;
    }
    Note("Progress saved (encrypted) to local file.");
    return true;
}

// The prefix is only a view and is used after the wait, so its text must outlive the routine; the
// callers pass string literals.
Routine ProgressController_Default::_SaveInBackground(std::string_view failurePrefix) {
    try {
        // PrepareSave runs before the routine waits, so the bytes are a snapshot, and changes made
        // to the record during the write wait for a later save.
        co_await Files::WriteInBackground(FilePath(), PrepareSave());
        Note("Progress saved (encrypted) asynchronously to local file.");
    } catch (const std::exception& error) {
        const Result failure = Failure("Failed to async save encrypted progress. Exception: {0}", error.what());
        Log::Error("{}{}", failurePrefix, failure.ErrorMessage);
    }
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Keeps each ghost in a file of its own, named after the id of its recording, and checks names
 * before they become paths. Saving and loading both go through CheckFileName, which strips the
 * extension and leaves the rest to CheckGhostId. Problems with names and files come back as a
 * Result, but GetGhostFilePath and GhostModeToCategory throw on a bad argument.
 */
#include "runs/api/GhostRunUtilities.h"

#include "core/save/WriteReadPersistentData.h"
#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok::GhostRunUtilities {
namespace {

constexpr std::string_view Extension = ".runRecording";
constexpr size_t LongestId = 64;

// Dots and path separators are left out, so an id can't lead to another folder.
bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

Result CheckFileName(std::string_view fileName) {
    // "a-1.runRecording" is checked as "a-1". A name without the extension is checked as an empty
    // id and so refused.
    return CheckGhostId(fileName.ends_with(Extension) ? fileName.substr(0, fileName.size() - Extension.size()) : "");
}

Result NoSuchFile(std::string_view fileName) {
    return {false, fmt::format("No run recording found. File {} doesn't exist.", fileName)};
}

/// Runs the write on the file's path, once the name has passed and the folder is there.
Result Save(std::string_view fileName, const std::function<Result(const Files::Path&)>& write) {
    if (Result name = CheckFileName(fileName); !name.Success)
        return name;
    // Turns exceptions from the folder or the write into a failed Result, so callers have one kind
    // of failure to handle.
    try {
        Files::CreateFolder(FolderPath());
        return write(FolderPath() / fileName);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return {false, error.what()};
    }
}

} // namespace

Result CheckGhostId(std::string_view ghostId) {
    // Empty must be tested by itself, as all_of holds for an empty text. An id of 64 characters
    // passes and one of 65 doesn't.
    if (ghostId.empty() || ghostId.size() > LongestId || !std::ranges::all_of(ghostId, IsIdCharacter))
        return {false, "The ghost id is not valid."};
    return {true, ""};
}

Files::Path FolderPath() {
    return Files::DataFolder() / "LocalHighscores/RunRecordings";
}

std::string GetGhostFileName(std::string_view ghostId) {
    return std::string(ghostId).append(Extension);
}

Files::Path GetGhostFilePath(std::string_view ghostId) {
    if (const Result id = CheckGhostId(ghostId); !id.Success)
        throw std::invalid_argument(id.ErrorMessage);
    return FolderPath() / GetGhostFileName(ghostId);
}

Result SaveGhostFile(const HighscoreRunRecording& ghost) {
    // A ghost without a recording gets an empty id, which the name check refuses before anything
    // is written.
    return Save(GetGhostFileName(ghost.Recording ? ghost.Recording->Id : ""),
                [&](const Files::Path& path) { return WriteReadPersistentData::TrySaveData(ghost, path); });
}

Result SaveGhostFile(std::string_view fileName, std::string_view text) {
    return Save(fileName, [&](const Files::Path& path) {
        Files::Write(path, text);
        return Result(true, "");
    });
}

Result GetRecording(std::string_view fileName, std::optional<HighscoreRunRecording>& ghost) {
    // No ghost from an earlier call may remain if this one fails.
    ghost.reset();
    // The name made from an empty id, as when the player has no best run yet. It is reported as a
    // missing file, not as an invalid id.
    if (fileName == Extension)
        return NoSuchFile(fileName);
    if (Result name = CheckFileName(fileName); !name.Success)
        return name;
    const Files::Path path = FolderPath() / fileName;
    if (!Files::IsFile(path))
        return NoSuchFile(fileName);

    Result read = WriteReadPersistentData::TryLoadData(ghost, path);
    // A file can be read without error and still lack part of a ghost. Success therefore promises
    // the caller a whole one.
    if (!read.Success || (ghost && ghost->IsWhole()))
        return read;
    ghost.reset();
    return {false, fmt::format("File {} holds no run recording.", fileName)};
}

HighscoreCategory GhostModeToCategory(GhostMode ghostMode) {
    switch (ghostMode) {
    case GhostMode::Fastest: return HighscoreCategory::Time;
    case GhostMode::Fastest100: return HighscoreCategory::Time100;
    case GhostMode::Steps: return HighscoreCategory::Steps;
    case GhostMode::Steps100: return HighscoreCategory::Steps100;
    case GhostMode::None: break;
    }
    // Reached by None and by numbers outside the enum, such as one read from a preferences file.
    throw std::invalid_argument(
        fmt::format("No category is implemented for ghost mode {}.", static_cast<int>(ghostMode)));
}

} // namespace QuillfenGames::VeltrimPlok::GhostRunUtilities

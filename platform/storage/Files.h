#pragma once

#include "platform/base/System.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace QuillfenGames {

class WriteQueue;

/// A write in the background, which a routine can await. Dropping it does not stop the write.
class FileWrite {
public:
    explicit FileWrite(std::shared_future<void> outcome) : _outcome(std::move(outcome)) {}

    bool IsDone() const { return _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// Waits for the write, and throws what made it fail.
    void Result() const { _outcome.get(); }

private:
    std::shared_future<void> _outcome;
};

/// The player's files. Contents are bytes held in a string; failures throw.
///
/// Operations on one path take effect in the order they were called, whether they run in the background or not.
/// Those that finish at once also work while no Files is running.
class Files : public System<Files> {
public:
    using Path = std::filesystem::path;

    explicit Files(Path dataFolder);
    /// Finishes the background writes.
    ~Files();

    /// Where this player's files are kept.
    static const Path& DataFolder() { return Get()._dataFolder; }

    static bool IsFile(const Path& path);
    static std::string Read(const Path& path);
    /// The content as UTF-8, whichever encoding its byte-order mark names.
    static std::string ReadText(const Path& path);

    /// Creates or replaces the file in a folder that exists. If this fails or is killed, the old file is still whole.
    /// Only the user can read it, since some of the files are what signs the player in.
    static void Write(const Path& path, std::string_view content);
    static FileWrite WriteInBackground(const Path& path, std::string content);
    /// Waits for every background write.
    static void Flush();

    /// Does nothing when there is no such file.
    static void Delete(const Path& path);
    static void Rename(const Path& from, const Path& to);
    /// Saves a file that cannot be read from being overwritten: renames it to its name plus ".unreadable", numbered
    /// from 2 when that is taken, and returns the new path.
    static Path SetAside(const Path& path);
    /// Creates the missing folders above it too.
    static void CreateFolder(const Path& path);

private:
    static void AwaitWritesTo(const Path& path);

    Path _dataFolder;
    std::unique_ptr<WriteQueue> _queue;
};

} // namespace QuillfenGames

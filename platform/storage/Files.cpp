/*
 * Reads, replaces, renames and deletes files, directly on the caller's thread or, for background
 * writes, through a queue. A direct operation on a file's content or name first awaits the queued
 * writes to its path, which keeps the order of calls. Both kinds of write end in Replace, which
 * fills a temporary file beside the target, syncs it, renames it over the target and then syncs
 * the folder. System calls on an open file go through one retry loop that turns failures into
 * exceptions.
 */
#include "platform/storage/Files.h"

#include "platform/storage/WriteQueue.h"
#include "platform/text/Utf8.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>

namespace QuillfenGames {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        // The permissions count only when the call creates the file. If opening throws, the
        // destructor does not run, so there is no descriptor to close.
        _descriptor = Retry("open", [&] { return open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> block;
        // A read of zero bytes is the end of the file and ends the loop.
        while (const size_t count = Retry("read", [&] { return read(_descriptor, block.data(), block.size()); }))
            content.append(block.data(), count);
        return content;
    }

    void WriteAndSync(std::string_view content) const {
        // The system may take fewer bytes than offered, so the loop goes on with what is left.
        while (!content.empty())
            content.remove_prefix(Retry("write", [&] { return write(_descriptor, content.data(), content.size()); }));
        // The content must reach the disk before Replace renames the file, or a power cut could
        // leave the new name on incomplete content.
        Retry("sync", [&] { return fsync(_descriptor); });
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retry(std::string_view verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0)
                return result;
            // The error is copied at once, because building the message could change errno. A call
            // that a signal interrupted is made again.
            if (const int error = errno; error != EINTR)
                throw std::system_error(error, std::generic_category(),
                                        fmt::format("Could not {} {}", verb, _path.string()));
        }
    }

    fs::path _path;
    int _descriptor = -1;
};

/// Makes a rename survive a power cut. Some file systems cannot, and the file is in place all the same.
void SyncFolderOf(const fs::path& path) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    const int folder = open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

/// A copy of the game killed half-way through a write leaves its half-written file. Those of copies that no longer run
/// are cleared away, so that they don't pile up.
void RemoveLeftovers(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".", suffix = ".tmp";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(path).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        // For save.json, the name save.json.123.tmp leaves 123. The length check above keeps this
        // subtraction from wrapping around.
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        pid_t writer = 0;
        const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // Signal 0 delivers nothing and just asks whether the process exists. Failing for lack of
        // permission means that it does, so only ESRCH lets the file go.
        if (problem == std::errc() && end == digits.data() + digits.size() && writer > 0 && writer != getpid() &&
            kill(writer, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

void Replace(const fs::path& path, std::string_view content) {
    // The process id keeps two running copies of the game out of each other's half-written file.
    const fs::path beside = fmt::format("{}.{}.tmp", path.string(), getpid());
    try {
        // The temporary object closes the file at the end of this statement, before the rename.
        // Being in the same folder lets the rename swap the files in one step.
        OpenFile(beside, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(content);
        fs::rename(beside, path);
    } catch (...) {
        unlink(beside.c_str());
        throw;
    }
    SyncFolderOf(path);
    RemoveLeftovers(path);
}

} // namespace

Files::Files(Path dataFolder) : _dataFolder(std::move(dataFolder)), _queue(std::make_unique<WriteQueue>()) {}

// Defined here because destroying the queue needs the complete WriteQueue, which the header only
// declares.
Files::~Files() = default;

bool Files::IsFile(const Path& path) {
    AwaitWritesTo(path);
    return fs::is_regular_file(path);
}

std::string Files::Read(const Path& path) {
    AwaitWritesTo(path);
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Files::ReadText(const Path& path) {
    return Utf8::FromMarkedText(Read(path));
}

void Files::Write(const Path& path, std::string_view content) {
    AwaitWritesTo(path);
    Replace(path, content);
}

FileWrite Files::WriteInBackground(const Path& path, std::string content) {
    // The task owns copies of the path and the content, as it may run after the caller's are gone.
    std::packaged_task<void()> write([path, content = std::move(content)] { Replace(path, content); });
    return FileWrite(Get()._queue->Add(path, std::move(write)));
}

void Files::Flush() {
    Get()._queue->AwaitAll();
}

void Files::Delete(const Path& path) {
    AwaitWritesTo(path);
    fs::remove(path);
}

void Files::Rename(const Path& from, const Path& to) {
    AwaitWritesTo(from);
    // A write still queued for either path could otherwise bring back the old name or overwrite
    // the renamed file.
    AwaitWritesTo(to);
    fs::rename(from, to);
}

Files::Path Files::SetAside(const Path& path) {
    Path aside = path.string() + ".unreadable";
    // Looking at the link itself makes a link to a missing file count as taken too.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fmt::format("{}.unreadable{}", path.string(), number);
    Rename(path, aside);
    return aside;
}

void Files::CreateFolder(const Path& path) {
    fs::create_directories(path);
}

void Files::AwaitWritesTo(const Path& path) {
    if (Exists())
        Get()._queue->Await(path);
}

} // namespace QuillfenGames

#include "platform/canvas/UIRect.h"
#include "playerdata/api/IProgressController.h"
#include "tests/support/GameTest.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

bool WriteAll(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0)
        close(file);
    return written;
}

/// Mounts of this process's own, which nothing outside it sees. Taken before the first thread starts, since a mount
/// namespace is shared by all the threads of a process only if they all began in it.
bool HasOwnMounts() {
    static const bool entered = [] {
        if (fs::exists("/proc/self/task") &&
            std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()) != 1)
            return false;
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWNS) != 0) {
            // Without the right to mount, a user namespace of its own grants it.
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteAll("/proc/self/setgroups", "deny") ||
                !WriteAll("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
                !WriteAll("/proc/self/gid_map", fmt::format("0 {} 1", group)))
                return false;
        }
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return entered;
}

bool TakesWrites(const fs::path& folder) {
    std::ofstream(folder / "probe") << "x" << std::flush;
    std::error_code error;
    const bool taken = fs::file_size(folder / "probe", error) == 1;
    fs::remove(folder / "probe", error);
    return taken;
}

enum class Disk { ReadOnly, Full };

/// The whole game on a player folder that takes no writes.
class UnwritableFolder : public GameTest<> {
protected:
    static void SetUpTestSuite() { HasOwnMounts(); }

    void SetUp() override {
        if (!HasOwnMounts())
            GTEST_SKIP() << "This process may not mount file systems of its own.";
        GameTest::SetUp();
    }

    void TearDown() override {
        if (_mounted)
            umount2(playerFolder.Path().c_str(), MNT_DETACH);
    }

    /// What the game saved so far stays readable on a read-only disk; a full one is empty, with no byte to spare.
    void TakeAwayTheDisk(Disk disk) {
        const char* folder = playerFolder.Path().c_str();
        if (disk == Disk::ReadOnly) {
            ASSERT_EQ(mount(folder, folder, nullptr, MS_BIND, nullptr), 0);
            _mounted = true;
            ASSERT_EQ(mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        } else {
            ASSERT_EQ(mount("tmpfs", folder, "tmpfs", 0, "size=16k"), 0);
            _mounted = true;
            std::ofstream filler(playerFolder.Path() / "filler", std::ios::binary);
            const std::string block(1024, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
        }
        ASSERT_FALSE(TakesWrites(playerFolder.Path())) << "The folder still takes writes.";
    }

    /// Plays, ends up in the next level, and expects the errors to be about saving alone.
    void PlayOn() {
        pilot->Enter(1);
        ASSERT_TRUE(pilot->Play(ReferenceTaps(1)).ReachedGoal);
        RunSeconds(3);
        // The run, its row and its ghost are saved once the name is confirmed.
        VirtualPlayer::Click(Named("ConfirmName").Get<UIRect>().WorldBounds().Center());
        RunSeconds(1);
        pilot->Enter(2);
        EXPECT_THAT(log.TakeErrors(), Each(ContainsRegex("Failed to save|[Cc]ustom server")));
    }

    /// As GameTest's start, but with the errors of a disk that takes nothing left to the test.
    void StartAgain() {
        RestartEngine();
        pilot.emplace([this] { RunFrames(); });
        Game::Begin();
        pilot->AwaitMainMenu();
        pilot->DismissDialogs();
    }

private:
    bool _mounted = false;
};

class UnwritableDisks : public UnwritableFolder, public WithParamInterface<Disk> {};

TEST_P(UnwritableDisks, TheGameSaysWhatItCouldNotSaveAndPlaysOn) {
    PlayOn();
    TakeAwayTheDisk(GetParam());
    const int deaths = Service<IProgressController>().GetProgress().TotalDeaths();
    PlayOn();
    EXPECT_EQ(Service<IProgressController>().GetProgress().TotalDeaths(), deaths);
    const std::string why = GetParam() == Disk::ReadOnly ? "Read-only file system" : "No space left on device";
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr(why)));

    StartAgain();
    EXPECT_THAT(log.TakeErrors(), Each(ContainsRegex("Failed to save|[Cc]ustom server")));
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr(why)));
    PlayOn();
    if (GetParam() == Disk::ReadOnly)
        EXPECT_TRUE(Service<IProgressController>().GetProgress().LevelIsBeaten(1)) << "The old progress was not read.";
}

TEST_F(UnwritableFolder, UnreadableFilesOnAReadOnlyDiskNeitherStopTheGameNorAreLost) {
    PlayOn();
    const std::vector<std::string> names{"keyvalues.json", "preferences.plok", "progress.plok", "device-id",
                                         "LocalHighscores/1.highscores"};
    for (const std::string& name : names)
        playerFolder.Write(name, "{broken");
    TakeAwayTheDisk(Disk::ReadOnly);
    StartAgain();
    EXPECT_THAT(log.TakeErrors(), Each(ContainsRegex("Failed to save|[Cc]ustom server")));
    PlayOn();
    for (const std::string& name : names)
        EXPECT_EQ(playerFolder.Read(name), "{broken") << name;
}

INSTANTIATE_TEST_SUITE_P(, UnwritableDisks, Values(Disk::ReadOnly, Disk::Full),
                         [](const auto& disk) { return disk.param == Disk::ReadOnly ? "ReadOnly" : "Full"; });

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Checks that files survive interrupted writes, that background work keeps its order, and that the
 * key-value store built on top saves and recovers. Background writes are finished by Flush or by
 * the end of the Files object, so the tests do one or the other before they look at the folder
 * directly. The key-value functions are static and act on the KeyValueStore alive at the time; its
 * destruction saves what was set.
 */
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace QuillfenGames::Testing {
namespace {

/// From now on the system stops any write of this process after eight bytes, with a signal or else an error.
void LimitFileSize(sighandler_t onExcess) {
    // The hard limits drop too, so an ordinary process cannot raise them again. This must
    // therefore run only in the child process of a death test.
    const rlimit eightBytes{8, 8}, noCore{0, 0};
    // The signal's default action dumps core, which this prevents.
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &eightBytes);
    std::signal(SIGXFSZ, onExcess);
}

TEST(Files, WriteThatIsKilledOrFailsHalfWayLeavesTheOldFileWhole) {
    const TempFolder folder;
    Files::Write(folder.Path() / "save", "old");
    const auto write = [&](sighandler_t onExcess) {
        LimitFileSize(onExcess);
        try {
            Files::Write(folder.Path() / "save", "new and much longer");
        } catch (const std::system_error&) {
            // Leaves the child at once, without unwinding, so its copy of the TempFolder does not
            // clean up the folder that the parent still uses.
            _exit(3);
        }
    };

    // With the signal ignored the write fails with an error, and the writer can remove its
    // unfinished file: one file is left. The killed writer below cannot, so this case has to come
    // first.
    EXPECT_EXIT(write(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EXIT(write(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(folder.Read("save"), "old");

    // The killed writer's half-written file goes with the next save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    Files::Write(folder.Path() / "save", "newer");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(folder.Read("save"), "newer");
}

TEST(Files, OperationsOnOnePathKeepTheirOrderAndFinishBeforeExit) {
    const TempFolder folder;
    {
        const Files files(folder.Path());
        const auto writeMany = [&](const char* name) {
            // The extra dot spells the same file differently. Order must hold for the file itself,
            // since the calls below name it without the dot.
            for (int i = 0; i <= 9; ++i)
                Files::WriteInBackground(folder.Path() / "." / name, std::to_string(i));
        };
        writeMany("read");
        EXPECT_EQ(Files::Read(folder.Path() / "read"), "9");
        writeMany("replaced");
        Files::Write(folder.Path() / "replaced", "last");
        writeMany("deleted");
        // Writes still waiting must not bring the file back after this.
        Files::Delete(folder.Path() / "deleted");
        // Nothing here waits for these writes; leaving the block has to finish them.
        writeMany("left");
    }
    EXPECT_EQ(folder.Read("replaced"), "last");
    EXPECT_FALSE(Files::IsFile(folder.Path() / "deleted"));
    EXPECT_EQ(folder.Read("left"), "9");
}

TEST(Files, FailedBackgroundWriteThrowsFromItsResult) {
    const TempFolder folder;
    const Files files(folder.Path());
    const FileWrite write = Files::WriteInBackground(folder.Path() / "missing/save", "x");
    // The failure stays with the write it belongs to: Flush does not throw it, and only asking for
    // the result does.
    Files::Flush();
    EXPECT_TRUE(write.IsDone());
    EXPECT_THROW(write.Result(), std::system_error);
}

TEST(Files, TextHonoursItsByteOrderMark) {
    using namespace std::string_view_literals;
    const TempFolder folder;
    // The four texts are UTF-8 without and with a mark, then UTF-16 with the low and with the high
    // byte first. The sv suffix keeps the zero bytes, at which a plain C string would end.
    for (const auto bytes : {"ü!"sv, "\xEF\xBB\xBFü!"sv, "\xFF\xFE\xFC\0!\0"sv, "\xFE\xFF\0\xFC\0!"sv}) {
        folder.Write("text", bytes);
        EXPECT_EQ(Files::ReadText(folder.Path() / "text"), "ü!");
    }
}

class KeyValues : public testing::Test {
protected:
    std::string Saved() const {
        Files::Flush();
        return _folder.Read("keyvalues.json");
    }

    LogCapture _log;
    TempFolder _folder;
    // Declared after the folder and so destroyed before it, while there is still a place to write
    // to.
    Files _files{_folder.Path()};
};

TEST_F(KeyValues, SurviveARestartWithOneValueToAKey) {
    {
        const KeyValueStore store;
        KeyValueStore::SetFloat("volume", 0.3f);
        KeyValueStore::SetInt("id", 4);
        KeyValueStore::SetString("id", "four");
        KeyValueStore::SetInt("count", -2);
        KeyValueStore::SetInt("gone", 1);
        KeyValueStore::DeleteKey("gone");
    }
    const KeyValueStore store;
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.3f);
    EXPECT_EQ(KeyValueStore::GetString("id"), "four");
    // Setting the string replaced the integer under the same key, so the default of 7 comes back.
    EXPECT_EQ(KeyValueStore::GetInt("id", 7), 7);
    EXPECT_EQ(KeyValueStore::GetInt("count"), -2);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
}

TEST_F(KeyValues, ChangesOfEveryFrameAreGatheredIntoOneSave) {
    KeyValueStore store;
    for (int frame = 1; frame <= 4; ++frame) {
        // In the fourth round three steps, 0.375 seconds, have passed without a save, and the
        // fourth completes the half second. As the value changes each frame, the delay must run
        // from the first unsaved change; one that started over would never end.
        EXPECT_EQ(Saved(), "");
        KeyValueStore::SetInt("slider", frame);
        store.Step(0.125f);
    }
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("slider": 4)"));
}

TEST_F(KeyValues, DamagedFilesAreSetAside) {
    // The first text is no JSON at all; the second is valid JSON, but with a number where an
    // object belongs.
    for (const char* damage : {"{first", R"({"integers": 2})"}) {
        _folder.Write("keyvalues.json", damage);
        const KeyValueStore store;
        KeyValueStore::SetInt("count", 1);
        EXPECT_EQ(_log.TakeWarnings().size(), 1);
    }
    EXPECT_EQ(_folder.Read("keyvalues.json.unreadable"), "{first");
    // A second damaged file gets a numbered name and leaves the first one in place.
    EXPECT_EQ(_folder.Read("keyvalues.json.unreadable2"), R"({"integers": 2})");
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("count": 1)"));
}

} // namespace
} // namespace QuillfenGames::Testing

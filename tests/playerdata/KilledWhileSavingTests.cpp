/*
 * Kills a saving game at random moments and checks that the files it leaves can still be loaded.
 * The parent test starts its own executable again with a filter for the disabled test, which
 * copies in the files of the previous round, leaves a note with the path of its player folder and
 * then saves in an endless loop. The parent waits for the note, sleeps for a random time, sends
 * SIGKILL and inspects that folder. Files that survive are carried into the next round, so later
 * games start from what a killed one left.
 */
#include "core/save/WriteReadPersistentData.h"
#include "platform/storage/KeyValueStore.h"
#include "playerdata/api/IPreferencesController.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "runs/api/LevelHighscores.h"
#include "tests/support/ServicesTest.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

constexpr const char* FolderVariable = "SAVE_UNTIL_KILLED_FROM";
constexpr const char* TimesVariable = "KILLED_WHILE_SAVING_TIMES";

/// The game's services, saving everything they keep.
class KilledWhileSaving : public ServicesTest {
protected:
    // Each value is taken from the round number with a different modulus, so that successive saves
    // differ and the combinations take long to repeat. Round 12, for example, is level 50 with 10
    // seconds, 13 steps and 0 points, player "p2" and a volume of 0.2.
    void SaveEverything(int round) {
        const std::string player = "p" + std::to_string(round % 5);
        Routines::Start(Service<IProgressController>().RegisterNewLevelResultAsync(
            RunOf(round % 2 ? 37 : 50, 5 + round % 7, 10 + round % 9, round % 3, "A")));
        Routines::Start(Service<IProgressController>().RegisterPlayerDeathAsync());
        auto& preferences = Service<IPreferencesController>();
        preferences.SetMusicVolume(static_cast<float>(round % 10) / 10);
        preferences.AddPlayernameToPreviouslyUsed(player);
        KeyValueStore::SetInt("round", round);
        KeyValueStore::Save();
        const HighscoreEntry row = Submit(Row(player, 5.0f + static_cast<float>(round % 13), 10 + round % 11));
        Service<IHighscoreRunRecordingController>().SubmitHighscore(row, {&log, [](Result) {}});
        RunFrames();
    }

    /// Every file that the game keeps must load, and none may have been set aside at the start as unreadable.
    static void ExpectEveryFileLoads(const fs::path& folder, int& files) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& path = entry.path();
            // A kill in the middle of a write may leave a .tmp file behind. That is allowed, and
            // CarryOver counts those instead.
            if (!entry.is_regular_file() || path.extension() == ".tmp")
                continue;
            ++files;
            const std::string name = path.filename().string();
            EXPECT_THAT(name, Not(HasSubstr(".unreadable")));
            if (name == "progress.plok") {
                EXPECT_TRUE(WriteReadPersistentData::DecryptAndDeserialize<Progress>(Files::Read(path))) << path;
            } else if (name == "preferences.plok") {
                ExpectLoads<Preferences>(path);
            } else if (path.extension() == ".highscores") {
                ExpectLoads<LevelHighscores>(path);
            } else if (path.extension() == ".runRecording") {
                EXPECT_TRUE(ExpectLoads<HighscoreRunRecording>(path).IsWhole()) << path;
            } else if (name == "keyvalues.json") {
                // The last argument turns exceptions off, so broken JSON comes back as a discarded
                // value and fails this expectation instead of ending the test.
                EXPECT_FALSE(nlohmann::json::parse(Files::ReadText(path), nullptr, false).is_discarded()) << path;
            }
        }
    }

    template <class T>
    static T ExpectLoads(const fs::path& path) {
        std::optional<T> record;
        const Result loaded = WriteReadPersistentData::TryLoadData(record, path);
        EXPECT_TRUE(loaded.Success && record) << loaded.ErrorMessage;
        // A failed load has been reported above; the default value lets the caller go on to the
        // remaining files.
        return record.value_or(T{});
    }

    /// What the next start of the game finds: the files of the killed one, without the half-written ones beside them,
    /// and few enough ghosts and rows that the rounds stay quick.
    static int CarryOver(const fs::path& from, const fs::path& to) {
        int halfWritten = 0;
        // Clearing the target also removes the "saving" note of the last round. If it stayed, the
        // parent would take the next game for ready at once and read the path of a folder already
        // deleted.
        fs::remove_all(to);
        fs::create_directories(to);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path target = to / fs::relative(entry.path(), from);
            // The iterator yields a folder before its contents, so the target folder exists by the
            // time files are copied into it.
            if (entry.is_directory())
                fs::create_directories(target);
            else if (entry.path().extension() == ".tmp")
                ++halfWritten;
            else if (entry.path().extension() != ".runRecording" && fs::file_size(entry.path()) < 200'000)
                fs::copy_file(entry.path(), target);
        }
        return halfWritten;
    }
};

/// The game that is killed; it runs only when started by the test below.
TEST_F(KilledWhileSaving, DISABLED_SavesUntilKilled) {
    const char* from = std::getenv(FolderVariable);
    // Run by hand without the variable, the test stops here and does not enter the endless loop.
    ASSERT_TRUE(from);
    RestartGame([&] {
        fs::copy(from, playerFolder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    // Written after the copy, so the note does not end up in the player folder and from there in
    // the next round. The temporary stream closes at the end of the statement, which puts the path
    // on disk before the first save.
    std::ofstream(fs::path(from) / "saving") << playerFolder.Path().string();
    for (int round = 0;; ++round)
        SaveEverything(round);
}

TEST_F(KilledWhileSaving, EveryFileLoadsWhereverTheGameIsKilled) {
    const int times = std::getenv(TimesVariable) ? std::stoi(std::getenv(TimesVariable)) : 3;
    const TempFolder kept;
    // Seeded with the number of kills, so the same setting draws the same delays again.
    std::mt19937 random(static_cast<unsigned>(times));
    int files = 0, halfWritten = 0;

    for (int time = 0; time < times; ++time) {
        const fs::path note = kept.Path() / "saving";
        // Made before the fork: the child of a process with threads may only call what is safe in a signal handler.
        const std::string setting = std::string(FolderVariable) + "=" + kept.Path().string();
        const char* environment[] = {setting.c_str(), nullptr};
        const pid_t game = fork();
        if (game == 0) {
            // Has the kernel kill the game if its parent dies first; otherwise its endless loop
            // would go on alone. The setting survives the exec.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            // Runs this same test binary with an environment that holds nothing but the folder
            // setting.
            execle("/proc/self/exe", "game", "--gtest_filter=KilledWhileSaving.DISABLED_SavesUntilKilled",
                   "--gtest_also_run_disabled_tests", nullptr, environment);
            // Reached when the exec fails. _exit skips the exit handlers and stream buffers copied
            // from the parent, which must not run twice.
            _exit(127);
        }
        // Waits at most 3000 times 10 ms, about 30 seconds, and gives up sooner if the game ends,
        // since waitpid with WNOHANG returns 0 just as long as it runs.
        for (int waited = 0; waited < 3000 && !fs::exists(note) && waitpid(game, nullptr, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(note)) << "The game did not start saving: " << note;
        // Anything from 0 to 0.3 seconds, in microseconds, so that kills land at different points
        // of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // A game that exited by itself was not interrupted, so its files would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "The game ended by itself, with " << WEXITSTATUS(status);

        std::string killedPath;
        std::getline(std::ifstream(note), killedPath);
        const fs::path killed = killedPath;
        ExpectEveryFileLoads(killed, files);
        halfWritten += CarryOver(killed, kept.Path());
        // SIGKILL lets no destructor run, so the killed game could not remove its own folder.
        fs::remove_all(killed);
        if (HasFailure())
            break;
    }
    std::cout << times << " kills, " << files << " files loaded, " << halfWritten << " half-written left beside\n";
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

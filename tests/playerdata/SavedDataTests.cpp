/*
 * Checks what progress and preferences look like after a restart, for normal saves as well as for
 * plain, partial and broken files. The tests change data through the services or plant a file with
 * RestartWithFile, restart the game and then read the services or the raw files. Services are
 * fetched anew after a restart, through the two static accessors, since a reference from before it
 * belongs to the earlier game.
 */
#include "platform/storage/Files.h"
#include "playerdata/api/IPreferencesController.h"
#include "playerdata/api/IProgressController.h"
#include "tests/support/ServicesTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

class SavedData : public Testing::ServicesTest {
protected:
    static IProgressController& ProgressService() { return Service<IProgressController>(); }
    static IPreferencesController& PreferencesService() { return Service<IPreferencesController>(); }

    void RestartWithFile(const char* name, const char* content) {
        RestartGame([&] { playerFolder.Write(name, content); });
    }
};

TEST_F(SavedData, ProgressKeepsTheBestOfEveryRunAcrossARestart) {
    Routines::Start(ProgressService().RegisterNewLevelResultAsync(RunOf(37, 5, 5, 2, "A")));
    // A worse second run must count as a success without lowering anything: level 37 ends with 2
    // successes, grade "A" and its bonus points still collected.
    Routines::Start(ProgressService().RegisterNewLevelResultAsync(RunOf(37, 5, 5, 1, "C")));
    // "X" is not a grade that gets kept: the level counts as beaten, and its grade is expected as
    // "D" below.
    Routines::Start(ProgressService().RegisterNewLevelResultAsync(RunOf(50, 5, 5, 1, "X")));
    Routines::Start(ProgressService().RegisterPlayerDeathAsync());
    EXPECT_TRUE(ProgressService().GetProgress().LevelIsBeaten(50));
    RestartGame();

    const Progress& progress = ProgressService().GetProgress();
    EXPECT_THAT(progress.PlayedLevels(), SizeIs(2));
    EXPECT_EQ(progress.TotalDeaths(), 1);
    EXPECT_EQ(progress.GetLevelData(37)->SuccessfulAttempts, 2);
    EXPECT_EQ(progress.GetLevelData(37)->BestLevelGrade, "A");
    EXPECT_TRUE(progress.GetLevelData(37)->AllBonusPointsCollected);
    EXPECT_EQ(progress.GetLevelData(50)->BestLevelGrade, "D");
    EXPECT_FALSE(progress.GetLevelData(50)->AllBonusPointsCollected);
}

TEST_F(SavedData, PlainProgressIsEncryptedAndAResetOutlastsEarlierSaves) {
    // The null entry must not keep level 1 from loading. The death count is the largest 32-bit
    // signed number, so the death registered further down starts at that limit.
    RestartWithFile("progress.plok",
                    R"({"_playedLevels": [null, {"LevelId": 1, "Completed": true}], "_totalDeaths": 2147483647})");
    // Starting the game is enough to replace the plain file; no save was asked for.
    EXPECT_THAT(playerFolder.Read("progress.plok"), Not(HasSubstr("_playedLevels")));
    RestartGame();
    EXPECT_TRUE(ProgressService().GetProgress().LevelIsBeaten(1));

    bool wasReset = false;
    ProgressService().onProgressReset.Add(&log, [&] { wasReset = true; });
    // The death is saved just before the reset, so two writes to the same file follow closely. If
    // the older one landed last, the levels would be back after the restart.
    Routines::Start(ProgressService().RegisterPlayerDeathAsync());
    Routines::Start(ProgressService().ResetProgressAsync());
    Files::Flush();
    RunFrames();
    EXPECT_TRUE(wasReset);
    RestartGame();
    EXPECT_THAT(ProgressService().GetProgress().PlayedLevels(), IsEmpty());
}

TEST_F(SavedData, UnreadableFilesAreSetAsideBeforeNewOnesAreWritten) {
    for (const std::string name : {"progress.plok", "preferences.plok"}) {
        // Two broken files in a row must not overwrite each other: the first is kept as
        // .unreadable, the next as .unreadable2. The last restart finds a readable file and sets
        // nothing aside.
        RestartWithFile(name.c_str(), "first garbage");
        RestartWithFile(name.c_str(), "second garbage");
        RestartGame();
        EXPECT_EQ(playerFolder.Read(name + ".unreadable"), "first garbage");
        EXPECT_EQ(playerFolder.Read(name + ".unreadable2"), "second garbage");
        EXPECT_EQ(playerFolder.Read(name + ".unreadable3"), "");
    }
}

TEST_F(SavedData, PreferencesFillInWhatTheFileLacksAndKeepFourNames) {
    const char* partial = R"({"GhostMode": 7, "Language": null, "PreviousPlayerNames": ["b", "a", "a", "e", "f"]})";
    RestartWithFile("preferences.plok", partial);
    // Loading fills the gaps in memory alone; the file stays as it was until a preference changes.
    EXPECT_EQ(playerFolder.Read("preferences.plok"), partial);
    EXPECT_THAT(PreferencesService().GetPreferences().PreviousPlayerNames, SizeIs(4));

    PreferencesService().AddPlayernameToPreviouslyUsed("a");
    PreferencesService().AddPlayernameToPreviouslyUsed("A");
    PreferencesService().SetPlokSound(true);
    // An unknown language is refused with an exception, and the changes made before it must still
    // be there after the restart.
    EXPECT_ANY_THROW(PreferencesService().SetLanguage(Language{44}));
    RestartGame();
    const Preferences& preferences = PreferencesService().GetPreferences();
    // The latest name comes first, and names that differ in case are separate. Of the five names
    // in the file, "b" and "a" are still there, while "e" and "f" have fallen off the end of the
    // four.
    EXPECT_THAT(preferences.PreviousPlayerNames, ElementsAre("A", "a", "b", "a"));
    EXPECT_EQ(preferences.GhostMode, GhostMode{7});
    EXPECT_TRUE(preferences.PlokSound && preferences.ShowGoalIndicator);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

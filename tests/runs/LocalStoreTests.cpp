#include "runs/api/GhostRunUtilities.h"
#include "runs/api/HighscoreCache.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "tests/support/ServicesTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;
using Category = HighscoreCategory;

/// Keeps the names in a folder as they are, as a read-only disk would, for as long as it lives.
class LockedFolder {
public:
    explicit LockedFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        chmod(_folder.c_str(), 0555);
        SetImmutable(true); // for when the tests run with the rights to ignore the mode
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder() {
        SetImmutable(false);
        chmod(_folder.c_str(), 0755);
    }

    bool Holds() const {
        const std::filesystem::path probe = _folder / "probe";
        std::error_code error;
        std::ofstream(probe).close();
        if (!std::filesystem::exists(probe))
            return true;
        std::filesystem::remove(probe, error);
        return false;
    }

private:
    void SetImmutable(bool immutable) const {
        const int folder = open(_folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0)
            return;
        if (int flags = 0; ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(folder, FS_IOC_SETFLAGS, &flags);
        }
        close(folder);
    }

    std::filesystem::path _folder;
};

class LocalStores : public Testing::ServicesTest {
protected:
    std::vector<std::string> List(Category category, int levelId = 37) {
        std::vector<std::string> rows;
        Service<IHighscoreController>().GetHighscoreList(
            levelId, category, {&log, [&](Result result, auto list) {
                                    lastResult = result;
                                    for (const HighscoreEntry& row : list.value().Highscores)
                                        rows.push_back(fmt::format("{} {}", row.Placement(), row.PlayerName()));
                                }});
        return rows;
    }

    void SubmitWithGhost(const HighscoreEntry& row) {
        Service<IHighscoreRunRecordingController>().SubmitHighscore(
            Submit(row), {&log, [&](Result result) { lastResult = result; }});
        EXPECT_TRUE(lastResult.Success);
    }

    std::optional<HighscoreRunRecording> Ghost(GhostMode mode) {
        std::optional<HighscoreRunRecording> found;
        Service<IHighscoreRunRecordingController>().GetRecording(37, mode, GhostSource::Party,
                                                                 {&log, [&](Result result, auto ghost) {
                                                                      lastResult = result;
                                                                      found = ghost;
                                                                  }});
        return found;
    }

    Result lastResult{false, "unanswered"};
};

TEST_F(LocalStores, EachCategoryHasItsOwnOrderAndShowsTheBestTen) {
    EXPECT_THAT(List(Category::Time), IsEmpty());
    EXPECT_THAT(lastResult.ErrorMessage, StartsWith("No highscores found for Level 37. File "));

    for (const auto& row : {Row("a", 9, 100, 2), Row("b", 8, 0), Row("c", 9, 98, 2), Row("d", 7, 99)})
        Submit(row);
    RestartGame();
    EXPECT_THAT(List(Category::Time), ElementsAre("1 d", "2 b", "3 a", "4 c"));
    EXPECT_THAT(List(Category::Time100), ElementsAre("1 a", "2 c"));
    EXPECT_THAT(List(Category::Steps), ElementsAre("1 c", "2 d", "3 b", "4 a"));
    EXPECT_THAT(List(Category::Steps100), ElementsAre("1 c", "2 a"));

    for (int seconds = 12; seconds > 0; --seconds)
        Submit(Row(std::to_string(seconds), static_cast<float>(seconds), 5, 0, 1));
    EXPECT_THAT(List(Category::Time, 1), AllOf(SizeIs(10), Contains("1 1"), Contains("10 10")));
}

TEST_F(LocalStores, ARowIsAPersonalBestOnlyAgainstRowsOfTheSameName) {
    const std::pair<HighscoreEntry, const char*> cases[] = {{Row("a", 5, 10), "1010"}, {Row("a", 5, 10), "0000"},
                                                            {Row("A", 9, 20), "1010"}, {Row("a", 6, 11, 2), "0101"},
                                                            {Row("a", 4, 10), "1010"}, {Row("a", 7, 9, 2), "0011"}};
    for (const auto& [row, expected] : cases) {
        const HighscoreEntry stored = Submit(row);
        std::string flags;
        for (const Category category : AllHighscoreCategories)
            flags += stored.IsPlayersBest(category) ? '1' : '0';
        EXPECT_EQ(flags, expected) << row.Time().ToString();
    }
}

TEST_F(LocalStores, AnUnreadableFileIsKeptAndNullsAreNoRows) {
    const std::pair<const char*, const char*> unreadable[] = {
        {"{broken", "unreadable"},
        {R"({"Highscores": [{"LevelId": 999}]})", "unreadable2"},
        {R"({"Highscores": [{"LevelId": 37, "Time": 1e30}]})", "unreadable3"}};
    for (const auto& [content, suffix] : unreadable) {
        playerFolder.Write("LocalHighscores/37.highscores", content);
        EXPECT_THAT(List(Category::Time100), IsEmpty());
        Submit(Row("a", 5, 5));
        EXPECT_EQ(playerFolder.Read(std::string("LocalHighscores/37.highscores.") + suffix), content);
    }
    for (const char* content : {"null", R"({"Highscores": null})", R"({"Highscores": [null]})"}) {
        playerFolder.Write("LocalHighscores/37.highscores", content);
        Submit(Row("a", 5, 5));
        EXPECT_THAT(List(Category::Time), ElementsAre("1 a")) << content;
    }
}

TEST_F(LocalStores, AnUnreadableFileThatCannotBeSetAsideIsNotOverwritten) {
    playerFolder.Write("LocalHighscores/37.highscores", "{broken");
    {
        const LockedFolder locked(playerFolder.Path() / "LocalHighscores");
        if (!locked.Holds())
            GTEST_SKIP() << "This file system lets these tests rename anything.";
        Service<IHighscoreController>().SubmitHighscore(std::make_shared<HighscoreEntry>(Row("a", 5, 5)),
                                                        {&log, [&](Result result) { lastResult = result; }});
    }
    EXPECT_FALSE(lastResult.Success);
    EXPECT_THAT(lastResult.ErrorMessage, StartsWith("Failed to set the unreadable file"));
    EXPECT_EQ(playerFolder.Read("LocalHighscores/37.highscores"), "{broken");
    EXPECT_FALSE(std::filesystem::exists(playerFolder.Path() / "LocalHighscores/37.highscores.unreadable"));

    Submit(Row("b", 5, 5));
    EXPECT_EQ(playerFolder.Read("LocalHighscores/37.highscores.unreadable"), "{broken");
    EXPECT_THAT(List(Category::Time), ElementsAre("1 b"));
}

TEST_F(LocalStores, ARunThatCouldNotBeWrittenIsNoBest) {
    // The folder is there, so only the write itself fails: nothing can be renamed onto a folder.
    const std::filesystem::path file = playerFolder.Path() / "LocalHighscores/37.highscores";
    std::filesystem::create_directories(file);
    Service<IHighscoreController>().SubmitHighscore(std::make_shared<HighscoreEntry>(Row("a", 5, 5)),
                                                    {&log, [&](Result result) { lastResult = result; }});
    EXPECT_FALSE(lastResult.Success);
    EXPECT_THAT(lastResult.ErrorMessage, StartsWith("Failed to write persistent data"));
    for (const Category category : AllHighscoreCategories)
        EXPECT_FALSE(Service<IHighscoreController>().GetPlayerHighscore(37, category)) << static_cast<int>(category);

    std::filesystem::remove(file);
    EXPECT_TRUE(Submit(Row("a", 8, 9)).IsPlayersFastestRun) << "nothing faster is on disk";
    EXPECT_FLOAT_EQ(Service<IHighscoreController>().GetPlayerHighscore(37, Category::Time)->Time().TotalSeconds(), 8);
}

TEST_F(LocalStores, TheBestRunOfACategoryComesBackAsItsGhost) {
    SubmitWithGhost(Row("quick", 5.432f, 20));
    SubmitWithGhost(Row("sparing", 9, 10));
    SubmitWithGhost({"unrecorded", 37, "shy", TimeSpan::FromSeconds(20), 2, 30, DateTime::Now(), nullptr});
    RestartGame();

    const HighscoreRunRecording ghost = Ghost(GhostMode::Fastest).value();
    EXPECT_EQ(ghost.RunData->Time().ToString(), "00:00:05.4320000");
    EXPECT_EQ(ghost.Recording->Recording.at(0).PlayerTransformValues->LocalPosition, Vec2(1, 2));
    EXPECT_EQ(Ghost(GhostMode::Steps).value().RunData->PlayerName(), "sparing");

    std::filesystem::remove_all(GhostRunUtilities::FolderPath());
    EXPECT_TRUE(Ghost(GhostMode::Fastest)) << "from the cache";
    EXPECT_THAT(List(Category::Time100), ElementsAre("1 shy"));
    EXPECT_FALSE(Ghost(GhostMode::Fastest100));
    EXPECT_EQ(lastResult.ErrorMessage, "No run recording found. File .runRecording doesn't exist.");
}

TEST_F(LocalStores, AGhostIdCannotNameAnyOtherFile) {
    using namespace GhostRunUtilities;
    const std::string whole = R"({"Recording": {"Id": "x"}, "RunData": {}})";
    ASSERT_TRUE(SaveGhostFile(GetGhostFileName(std::string(64, 'a')), whole).Success);
    playerFolder.Write("LocalHighscores/outside.runRecording", whole);

    std::optional<HighscoreRunRecording> ghost;
    for (const std::string& id : std::vector<std::string>{"../outside", "", "a.b", std::string(65, 'a'), {"a\0b", 3}}) {
        EXPECT_FALSE(SaveGhostFile(GetGhostFileName(id), "overwritten").Success) << id;
        EXPECT_FALSE(GetRecording(GetGhostFileName(id), ghost).Success) << id;
    }
    EXPECT_EQ(playerFolder.Read("LocalHighscores/outside.runRecording"), whole);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(FolderPath())), 1);

    for (const char* content : {"", "null", "{}", R"({"Recording": {}, "RunData": null})", "[1"}) {
        SaveGhostFile("half.runRecording", content);
        EXPECT_FALSE(GetRecording("half.runRecording", ghost).Success) << content;
        EXPECT_FALSE(ghost);
    }
}

TEST(HighscoreCacheText, KeepsItsOrderAndIsReadWholeOrNotAtAll) {
    const std::string text =
        R"({"scores":{"VP12-Steps100":null,"VP7-Time":{"RunId":"r","GhostId":"g",)"
        R"("Time":"00:01:05.4320000","CollectedBonusPoints":1,"StepsTaken":-1,"PlayerName":"a"}}})";
    HighscoreCache cache;
    cache.FromJSON(text);
    EXPECT_TRUE(cache.HasHighscore(12, Category::Steps100));
    EXPECT_EQ(cache.GetHighscore(7, Category::Time).value().GhostId(), "g");

    cache.FromJSON("{}");
    EXPECT_ANY_THROW(cache.FromJSON(R"({"scores":{"VP7-Time":null,"VPx-Time":null}})"));
    EXPECT_EQ(cache.ToJSON(), text);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

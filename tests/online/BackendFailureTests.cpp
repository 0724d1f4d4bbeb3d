/*
 * Checks what the game does when the backend refuses, vanishes, forgets the player or answers with
 * nonsense. Tests forge answers by a part of the request's address, or stop and restart the real
 * test server, then act as a player would and look at the lists, the stored bests, the requests
 * sent, the dialogs and the log. The recurring rules are that a failure is shown once, that a run
 * is not lost, and that one bad answer does not spoil the rest. A best time of -1 means that there
 * is none.
 */
#include "core/api/SceneLoader.h"
#include "online/api/PlayFabUtils.h"
#include "online/leaderboards/HighscoreRequests.h"
#include "platform/base/EnumNames.h"
#include "platform/canvas/Label.h"
#include "playerdata/api/IPreferencesController.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/highscores/HighscoreController_Local.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/RemotePlayer.h"
#include "ui/leaderboard/LeaderboardEntry.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

class BackendFailures : public OnlineTest {
protected:
    /// As when the server's database is replaced by one from before the player's first login.
    void RestoreTheServerFromBeforeTheLogin() {
        // The server must be down before its files go. The two suffixes are SQLite's side files;
        // left behind, they would not match the new database. Removing a file that does not exist
        // is no error.
        server.Stop(SIGTERM);
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(server.DatabaseFile().string() + suffix);
        server.Start();
    }
};

TEST_F(BackendFailures, OnlyALostConnectionOrLoginEndsOnlinePlay) {
    Relaunch();
    // The pair holds the answer and whether online play goes on. Status and code both matter: a
    // status of 200 with code 1123 ends it, while 500 with code 1000 and 403 with code 1089 are
    // plain refusals.
    const std::pair<HttpResponse, bool> cases[] = {
        {Refusal(500, 1000), true},
        {Refusal(200, 1123), false},
        {Refusal(504, 1000), false},
        {Refusal(408, 1000), false},
        {{200, "<html>"}, false},
        {Refusal(403, 1089), true},
        // Last, since the refused login is dropped: the next choice of online play signs in afresh.
        {Refusal(401, 1074), false},
    };
    for (const auto& [response, staysOnline] : cases) {
        net->Forgeries = {{"GetTime", response}};
        // Choosing online play asks for the server's time, the request forged here. It also brings
        // the game back online after a case that ended online play.
        Modes().EnterOnlineMode();
        RunFrames(3);
        EXPECT_EQ(IsOnline(), staysOnline) << response.Body;
        // A refusal shows the backend's own message, a lost connection the game's error with its
        // number.
        EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(staysOnline ? "No." : "#103)")));
    }
}

TEST_F(BackendFailures, ALoginThatTheRestoredServerDoesNotKnowEndsOnlinePlayWithOneDialog) {
    Relaunch();
    ASSERT_TRUE(Submit(10, 8).Success);
    RestoreTheServerFromBeforeTheLogin();
    // Counts from here on leave out the login and the first submission.
    net->Sent.clear();

    EXPECT_THAT(List(), IsEmpty());
    EXPECT_EQ(net->Count("/Leaderboard/"), 3) << "one list is three reads at once";
    EXPECT_FALSE(IsOnline());
    // Three reads fail together, but the player sees a single dialog.
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith("(plokerror #103)")));

    // Counts by the server's address, so whatever goes to the server from now on would raise it.
    const int sent = net->Count(server.Url());
    List(Category::Steps);
    pilot->Enter(LevelId);
    RunSeconds(30);
    EXPECT_EQ(net->Count(server.Url()), sent) << "offline, nothing asks the backend, nor tries the login again";
    EXPECT_THAT(pilot->DismissDialogs(), IsEmpty());

    // Choosing online play again signs in afresh, once, as the start of the game does, as a new player of this
    // server: the bests of the login before are not this one's.
    net->Sent.clear();
    Modes().EnterOnlineMode();
    RunUntil([] { return Backend().Available(); });
    // Gives a repeated login or a late request time to show up before the counts are checked.
    RunSeconds(20);
    EXPECT_TRUE(IsOnline());
    EXPECT_EQ(net->Count("/api/auth/register"), 1);
    EXPECT_EQ(net->Count("LoginWithCustomID"), 1);
    // With the old login dropped, signing in takes the place of the check of the server's time.
    EXPECT_EQ(net->Count("GetTime"), 0);
    EXPECT_THAT(pilot->DismissDialogs(), IsEmpty());
    EXPECT_EQ(BestTime(), -1);
    // Slower than the 10 s from before the restore. It is accepted, because the new player starts
    // without bests.
    EXPECT_TRUE(Submit(20, 9).Success);
    EXPECT_THAT(List(), ElementsAre(Property(&HighscoreEntry::Time, TimeSpan::FromSeconds(20))));
}

// Three ways to lose a submission: the server has forgotten the login, it dies during the level,
// or it stays reachable and refuses the rows. The first two end online play, the last does not.
enum class LevelEndFailure { LoginNoLongerKnown, ServerGone, RowRefused };

class FailedSubmission : public BackendFailures, public WithParamInterface<LevelEndFailure> {
protected:
    /// The names on the end screen's leaderboard; the highlighted row has a star.
    static std::vector<std::string> Board() {
        std::vector<std::string> rows;
        for (const auto* row : Scenes::FindAll<LeaderboardEntry>()) {
            // Relies on the layout of the entry: its own image is tinted with less blue when
            // highlighted, and its second child is the label with the name.
            const bool isHighlighted = row->Object().Get<Image>().Color().b < 1;
            rows.push_back(row->Object().Child(1).Get<Label>().Text() + (isHighlighted ? "*" : ""));
        }
        return rows;
    }
};

TEST_P(FailedSubmission, KeepsTheRunOnTheDeviceWithItsGhostAndShowsOneDialog) {
    constexpr int firstLevel = 1;
    Relaunch();
    // Read while the login is still good, to compare with the rows kept on the device later.
    const std::string name = Name();
    const LevelEndFailure failure = GetParam();
    // The moment differs by case: the database is replaced before the level is entered, while the
    // server is killed only after that, so the level still starts online.
    if (failure == LevelEndFailure::LoginNoLongerKnown)
        RestoreTheServerFromBeforeTheLogin();
    if (failure == LevelEndFailure::RowRefused)
        net->Forgeries["UpdateLeaderboardEntries"] = Refusal(400, 1000);
    pilot->Enter(firstLevel);
    if (failure == LevelEndFailure::ServerGone)
        server.Stop(SIGKILL);

    const RunOutcome run = pilot->Play(ReferenceTaps(firstLevel));
    ASSERT_TRUE(run.ReachedGoal);
    // Waits for the end screen and for the loading to finish; the seconds after that leave time
    // for the submission to fail and the dialog to open.
    RunUntil([] { return Scenes::Find("LevelEnd") && !SceneManagement::SceneLoadingInfo::IsLoading(); });
    RunSeconds(3);
    const bool staysOnline = failure == LevelEndFailure::RowRefused;
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(staysOnline ? "No." : "(plokerror #103)")));
    EXPECT_EQ(IsOnline(), staysOnline);
    // Online, the leaderboard and the bests are the backend's, which has not taken the run.
    EXPECT_THAT(Board(), staysOnline ? std::vector<std::string>{} : std::vector{name + "*"});
    if (staysOnline)
        EXPECT_EQ(BestTime(Category::Time, firstLevel), -1);
    else
        EXPECT_NEAR(BestTime(Category::Time, firstLevel), run.Time.TotalSeconds(), 0.0005) << "to the millisecond";

    // Read afresh from its file.
    auto& device = *Scenes::FindFirst<HighscoreController_Local>();
    std::optional<LevelHighscores> kept;
    // The callback must have run by the time this call returns, or value() below throws.
    device.GetHighscoreList(firstLevel, Category::Steps,
                            {&log, [&](Result, std::optional<LevelHighscores> list) { kept = std::move(list); }});
    ASSERT_THAT(kept.value().Highscores, ElementsAre(Property(&HighscoreEntry::PlayerName, name)));
    const HighscoreEntry& row = kept->Highscores.front();
    // The run is on the device in all three cases, even when the game stays online and its board
    // is empty.
    EXPECT_EQ(row.StepsTaken(), run.Steps);
    std::optional<HighscoreRunRecording> ghost;
    // The row names its recording by ID, and the ghost's file name is made from that ID, so row
    // and file must have been saved together.
    EXPECT_TRUE(
        GhostRunUtilities::GetRecording(GhostRunUtilities::GetGhostFileName(row.Recording()->Id), ghost).Success);
    EXPECT_EQ(ghost.value().RunData->StepsTaken(), run.Steps);
}

INSTANTIATE_TEST_SUITE_P(AtTheLevelEnd, FailedSubmission,
                         Values(LevelEndFailure::LoginNoLongerKnown, LevelEndFailure::ServerGone,
                                LevelEndFailure::RowRefused),
                         [](const TestParamInfo<LevelEndFailure>& failure) {
                             // Test names must consist of letters, digits and underscores, which
                             // the enum's names do.
                             return std::string(EnumName(failure.param));
                         });

TEST_F(BackendFailures, LostRunDoesNotKeepASlowerOneOffTheLeaderboard) {
    Relaunch();
    // Refuses the row for steps alone; the one for time goes through.
    net->Forgeries["VP7-Steps"] = Refusal(400, 1000);
    EXPECT_EQ(Submit(10, 8).ErrorMessage, "No.");
    EXPECT_EQ(BestTime(Category::Time), 10);
    // The 8 steps are not remembered as a best, since the leaderboard never took them.
    EXPECT_EQ(BestTime(Category::Steps), -1);
    EXPECT_EQ(net->Count("UpdateUserData"), 0);

    net->Forgeries.clear();
    // Slower and with more steps than the first run. Had the lost 8 counted as a best, the 9 would
    // have been held back and the list for steps would stay empty.
    EXPECT_TRUE(Submit(20, 9).Success);
    EXPECT_EQ(List(Category::Steps).at(0).StepsTaken(), 9);
}

TEST_F(BackendFailures, StoredBestsSurviveAFailedReadAfterTheLogin) {
    constexpr int otherLevel = 13;
    Relaunch();
    Submit(10, 8);
    Submit(15, 8, otherLevel);

    // The bests are stored with the backend, and here the read after the login fails, so the game
    // does not know them and must not write over them.
    net->Forgeries["GetUserData"] = Refusal(500, 1000);
    Relaunch();
    EXPECT_EQ(BestTime(), -1);
    // The submission fails while the stored bests are unknown, but its 7 steps are not forgotten,
    // as the last checks show.
    EXPECT_FALSE(Submit(30, 7).Success);
    net->Forgeries.clear();
    EXPECT_TRUE(Submit(20, 9).Success);

    Relaunch();
    EXPECT_EQ(BestTime(Category::Time), 10);
    // Best by steps gives the time of the run with the fewest: of 8, 7 and 9 steps that is the run
    // with 7, which took 30 s. By time, 10 beats 30 and 20.
    EXPECT_EQ(BestTime(Category::Steps), 30);
    // The later write was for one level and must keep the entries of the others.
    EXPECT_EQ(BestTime(Category::Time, otherLevel), 15);
}

TEST_F(BackendFailures, RowsThatMakeNoSenseAreSkippedAndOddMembersLeftEmpty) {
    Relaunch();
    // Rank 1 lacks scores, 2 has too few, 3 has one that is no number, 4 has no list, and the last
    // has no numeric rank. Rank 5 is complete without the optional members, and in rank 6 these
    // have the wrong type, which costs the members and not the row.
    net->Forgeries["/Leaderboard/"] = {200, R"({"data": {"Rankings": [
        {"Rank": 1}, {"Rank": 2, "Scores": ["1", "2"]}, {"Rank": 3, "Scores": ["x", "2", "3"]}, {"Rank": 4, "Scores": 7},
        {"Rank": 5, "Scores": ["1500", "2", "3"]},
        {"Rank": 6, "Scores": ["1600", "2", "3"], "DisplayName": null, "Metadata": 7, "Entity": null},
        {"Rank": "first", "Scores": ["1700", "2", "3"]}]}})"};
    // The first score is the time in milliseconds: "1500" is 1.5 s.
    EXPECT_THAT(List(), ElementsAre(Property(&HighscoreEntry::Time, TimeSpan::FromSeconds(1.5)),
                                    Property(&HighscoreEntry::Time, TimeSpan::FromSeconds(1.6))));
    // Bad rows are no lost connection.
    EXPECT_TRUE(IsOnline());
    EXPECT_THAT(log.TakeWarnings(), Contains(StartsWith("Skipped rank 4 of VP7-Time")));
}

TEST_F(BackendFailures, NameFarLongerThanAnyAcceptedOneKeepsOnlyItsFirstCharacters) {
    Relaunch();
    std::string huge;
    // Mixes characters of one, two and four bytes, so a cut in the wrong place would break one
    // apart.
    for (int i = 0; i < 200'000; ++i)
        huge += "Abשל😀";
    net->Forgeries["/Leaderboard/"] = {200, R"({"data": {"Rankings": [{"Rank": 1, "Scores": ["1500", "2", "3"],
        "DisplayName": ")" + huge + R"("}, {"Rank": 2, "Scores": ["1600", "2", "3"],
        "DisplayName": "Twenty-five letters, all!"}]}})"};
    const std::string first = "Abשל😀";
    // Six groups of five and two more make 32 code points. An ordinary name of 25 letters stays
    // whole.
    EXPECT_THAT(List(),
                ElementsAre(Property(&HighscoreEntry::PlayerName, first + first + first + first + first + first + "Ab"),
                            Property(&HighscoreEntry::PlayerName, "Twenty-five letters, all!")));
}

TEST_F(BackendFailures, AnswerWithFarMoreRowsThanAskedForKeepsOnlyThose) {
    Relaunch();
    // One of the forged rows must carry the player's own ID, as the ranges around the player are
    // cut around that row.
    const std::string own = PlayFab::EntityOf(Backend().AuthenticationContextPlayer()).Id;
    std::string rows;
    for (int rank = 1; rank <= 5000; ++rank) {
        // Rank 3000 is the player's. The times rise by a millisecond per rank, so the rows come in
        // a sensible order.
        rows += fmt::format(R"({}{{"Rank": {}, "Scores": ["{}", "20", "0"], "Entity": {{"Id": "{}"}}}})",
                            rank == 1 ? "" : ",", rank, 1000 + rank, rank == 3000 ? own : fmt::format("e{}", rank));
    }
    net->Forgeries["/Leaderboard/Get"] = {200, R"({"data": {"Rankings": [)" + rows + "]}}"};
    const auto placements = [](const std::vector<HighscoreEntry>& list) {
        std::vector<int> ranks;
        std::ranges::transform(list, std::back_inserter(ranks), &HighscoreEntry::Placement);
        return ranks;
    };
    const auto from = [](int first, int last) {
        std::vector<int> ranks(last - first + 1);
        std::iota(ranks.begin(), ranks.end(), first);
        return ranks;
    };

    // Each range keeps as many rows as it asks for, although 5000 arrive. The global range around
    // the player has 10, from five before the own row to four after it; the one among friends has
    // ten on either side, which makes 21.
    const std::pair<HighscoreRange, std::vector<int>> reads[] = {
        {HighscoreRange::WorldRecord, {1}},
        {HighscoreRange::GlobalTop10, from(1, 10)},
        {HighscoreRange::GlobalTop3, from(1, 3)},
        {HighscoreRange::FriendsTop3, from(1, 3)},
        {HighscoreRange::GlobalAroundPlayer, from(2995, 3004)},
        {HighscoreRange::FriendsAroundPlayer, from(2990, 3010)},
    };
    for (const auto& [range, expected] : reads) {
        // Declared outside the lambda, so that the request still exists when its answer comes.
        std::optional<PlayFabGetHighscore> request;
        const auto [result, list] = Answer<Result, std::optional<LevelHighscores>>(
            [&](auto done) { request.emplace(LevelId, Category::Time, range, done, 10).Run(); });
        EXPECT_EQ(placements(list.value().Highscores), expected) << static_cast<int>(range);
    }

    // The list on screen joins the top with the player's surroundings and holds ten rows in all: 2
    // + 8.
    std::vector<int> shown{1, 2};
    std::ranges::copy(from(2996, 3003), std::back_inserter(shown));
    EXPECT_EQ(placements(List()), shown);
}

TEST_F(BackendFailures, OwnRowIsReadWithItsGhostIdOrFails) {
    Relaunch();
    const auto read = [this] {
        std::optional<PlayFabGetPlayerHighscore> request;
        return Answer<Result, std::optional<RunResultPersistentData>>(
            [&](auto done) { request.emplace(LevelId, Category::Steps, done).Run(); });
    };
    // Without a submitted run there is no row, which gives an empty value.
    EXPECT_FALSE(std::get<1>(read()));
    const auto recording = std::make_shared<RunRecording>();
    Submit(10, 8, LevelId, recording);
    // The ghost's ID travels with the row, so a row read back can lead to its recording.
    EXPECT_EQ(std::get<1>(read()).value().GhostId(), recording->Id);
    net->Forgeries["ForEntities"] = Refusal(400, 1000);
    EXPECT_EQ(std::get<0>(read()).ErrorMessage, "No.");
}

TEST_F(BackendFailures, WorldRecordThatIsNoGhostLeavesNothingOnDisk) {
    Relaunch();
    const auto failure = [this] { return std::get<0>(Ghost(GhostSource::WorldRecord)).ErrorMessage; };
    EXPECT_EQ(failure(), "No ghost available");

    const std::string ghost = R"({"Recording": {"Id": "run", "Recording": []}, "RunData": {"StepsTaken": 3}})";
    RemotePlayer cheat(server.Url(), "cheat");
    // This ghost ID would lead out of the ghost folder if used as a file name. It is turned down
    // before a download starts, as the count of 0 shows.
    cheat.Submit("VP7-Time", 9, 9, "../../escaped");
    cheat.SubmitGhost("../../escaped", ghost);
    EXPECT_NE(failure(), "");
    EXPECT_EQ(net->Count("GetGhostRun"), 0);

    // A better time, so this row with a plain ID replaces the one before. No ghost has been
    // uploaded under it yet, so the download fails.
    cheat.Submit("VP7-Time", 8, 9, "run");
    EXPECT_EQ(failure(), "Failed to download ghost data!");
    // Text that is not compressed data, a record without its members, and a valid ghost followed
    // by 8 MiB of spaces, which is small to download and huge once unpacked.
    for (const std::string& text : {std::string("junk"), PlayFabUtils::CompressString("{}"),
                                    PlayFabUtils::CompressString(ghost + std::string(8 << 20, ' '))}) {
        cheat.SubmitGhost("run", text);
        EXPECT_EQ(failure(), "Failed to load run recording from local file.");
        EXPECT_FALSE(exists(GhostRunUtilities::GetGhostFilePath("run")));
    }

    // As the first versions uploaded it.
    cheat.SubmitGhost("run", ghost);
    // Plain JSON without compression is accepted too, and is saved as it came.
    EXPECT_EQ(std::get<1>(Ghost(GhostSource::Friends)).value().RunData->StepsTaken(), 3);
    EXPECT_EQ(Files::Read(GhostRunUtilities::GetGhostFilePath("run")), ghost);
}

// The dialog shows the start of the backend's message, as much as it has room for, and lays out no more than a few
// thousand characters of it; the log has it once, and short.
TEST_F(BackendFailures, AHugeRefusalOfARunCostsADialogAndALineOfTheLog) {
    constexpr int firstLevel = 1;
    Relaunch();
    net->Forgeries["UpdateLeaderboardEntries"] = Refusal(400, 1000, "HUGE" + std::string(3 << 20, 'x'));
    pilot->Enter(firstLevel);
    ASSERT_TRUE(pilot->Play(ReferenceTaps(firstLevel)).ReachedGoal);
    // The run is submitted at the end of the level, so its dialog is looked for when the end
    // screen has finished loading.
    RunUntil([] { return Scenes::Find("LevelEnd") && !SceneManagement::SceneLoadingInfo::IsLoading(); });
    RunSeconds(3);
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(AllOf(StartsWith("HUGExxxx"), SizeIs(Lt(10'000)))));

    std::vector<std::string> entries = log.TakeInformation();
    for (std::string& entry : log.TakeWarnings())
        entries.push_back(std::move(entry));
    // Counts warnings and information together, so that the same message at both levels would be
    // noticed.
    EXPECT_EQ(
        std::ranges::count_if(entries, [](const std::string& entry) { return entry.find("HUGEx") != entry.npos; }), 1);
    EXPECT_THAT(entries, Each(SizeIs(Lt(1000))));
}

TEST_F(BackendFailures, GhostErrorsAreShownOnce) {
    Relaunch();
    // The request itself succeeds with status 200; the error sits inside the function's answer and
    // must still count as a failure.
    net->Forgeries["SubmitGhostRun"] = {200, R"({"data": {"Error": {"Error": "Crash", "Message": "Broken."}}})"};
    const Result upload = Submit(10, 8);
    EXPECT_FALSE(upload.Success);
    EXPECT_EQ(upload.ErrorMessage, "Broken.");
    // Marks the message as already shown, so that whoever gets the result does not open a second
    // dialog for it.
    EXPECT_TRUE(upload.IsShown);
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre("Broken."));
    // The player's own ghost can still be had, although its upload failed.
    EXPECT_TRUE(std::get<1>(Ghost(GhostSource::Personal)));

    net->Forgeries["GetLeaderboard"] = Refusal(404, 1567);
    const auto [result, ghost] = Ghost(GhostSource::WorldRecord);
    // Counts as success without a ghost, since the dialog below has already told the player about
    // the refusal.
    EXPECT_TRUE(result.Success && !ghost);
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre("No."));
}

TEST_F(BackendFailures, AGhostThatCannotBeHadIsAskedForOnceEachTimeItsLevelIsEntered) {
    constexpr int firstLevel = 1;
    Relaunch();
    const std::string ghost = R"({"Recording": {"Id": "run", "Recording": []}, "RunData": {"StepsTaken": 3}})";
    RemotePlayer recordHolder(server.Url(), "record holder");
    recordHolder.Submit("VP1-Time100", 900, 9, "run");
    // A valid ghost with 8 MiB of spaces behind it: it can be downloaded but is too large when
    // unpacked, so it fails each time.
    recordHolder.SubmitGhost("run", PlayFabUtils::CompressString(ghost + std::string(8 << 20, ' ')));
    Service<IPreferencesController>().SetGhostSource(GhostSource::WorldRecord);

    // Replays the level in place with the key for a replay, without going through the level
    // selection.
    const auto restart = [this] {
        VirtualPlayer::Press(Key::R);
        pilot->AwaitLevel();
        RunSeconds(1);
    };
    pilot->Enter(firstLevel);
    RunSeconds(1);
    restart();
    restart();
    // Entering and two restarts look up the record three times, but the ghost that failed is not
    // downloaded again.
    EXPECT_EQ(net->Count("GetGhostRun"), 1);
    EXPECT_EQ(net->Count("/Leaderboard/GetLeaderboard"), 3) << "the record may have changed meanwhile";

    // Leaving for the level selection forgets the failure, so the next entry tries the download
    // once more and the restart after it does not: 1 + 1 = 2.
    Assets::Load<SceneManagement::SceneLoader>("FromLevelToLevelSelection")->Load();
    RunSeconds(2);
    pilot->Enter(firstLevel);
    RunSeconds(1);
    restart();
    EXPECT_EQ(net->Count("GetGhostRun"), 2);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

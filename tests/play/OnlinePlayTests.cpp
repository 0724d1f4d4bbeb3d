/*
 * Runs the game against a local server and checks names, score lists, ghosts, sign-in and the fall
 * back to offline play. Relaunch starts a new session for the same player, so what is still there
 * afterwards was stored on disk or on the server. RemotePlayer shows the server's side as a second
 * client. The network object records the requests sent, which tests clear before the step they
 * look at, and its stall flag holds answers back.
 */
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/movement/PlokerMovement.h"
#include "online/accounts/CustomPlayerAccountManager.h"
#include "online/accounts/OfflinePlayerAccountManager.h"
#include "platform/canvas/Label.h"
#include "platform/physics/Collider.h"
#include "platform/storage/KeyValueStore.h"
#include "playerdata/api/IPreferencesController.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/api/RunCounters.h"
#include "runs/highscores/HighscoreController_Local.h"
#include "runs/recording/RecordRun.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/SilentPeer.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;
using OnlinePlay = OnlineTest;

TEST_F(OnlinePlay, NewPlayerGetsANameThatCanBeChangedAndStays) {
    Relaunch();
    EXPECT_TRUE(Backend().Available());
    EXPECT_THAT(Name(), MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+[0-9]{1,2}"));
    ASSERT_TRUE(Submit(12.3456f, 40).Success);
    EXPECT_EQ(List().at(0).PlayerName(), Name());

    EXPECT_TRUE(Rename("Zoë").Success);
    Relaunch();
    EXPECT_EQ(Name(), "Zoë");
    const HighscoreEntry row = List(Category::Steps).at(0);
    EXPECT_EQ(row.PlayerName(), "Zoë");
    EXPECT_EQ(row.Id(), Highscores().GetHighscoreEntryId(LevelId));
    // The time is cut to whole milliseconds, not rounded: 12.3456 s becomes 12.345 s here and
    // 12345 in the scores that the other player reads below.
    EXPECT_EQ(row.Time(), TimeSpan::FromSeconds(12.345));
    EXPECT_EQ(row.StepsTaken(), 40);

    RemotePlayer other(server.Url(), "other");
    EXPECT_EQ(other.Top("VP7-Time").at(0)["Scores"], nlohmann::json({"12345", "40", "0"}));
    EXPECT_EQ(other.Top("VP7-Steps").at(0)["Scores"], nlohmann::json({"40", "12345", "0"}));
    EXPECT_TRUE(other.Top("VP7-Time100").empty());
}

TEST_F(OnlinePlay, SecondPlayerSeesARunAndRacesItAsTheWorldRecord) {
    Relaunch();
    Rename("First");
    pilot->Enter(LevelId);
    const RunOutcome run = pilot->Play(ReferenceTaps(LevelId));
    ASSERT_TRUE(run.ReachedGoal);
    ASSERT_TRUE(
        Submit(run.Time.TotalSeconds(), run.Steps, LevelId, Scenes::FindFirst<RecordRun>()->Recording()).Success);

    // The engine is shut down first, so that it cannot write its files back after they are
    // removed. With the folder empty, the next launch is a new player with another name and no
    // best time.
    engine.reset();
    for (const auto& file : std::filesystem::directory_iterator(playerFolder.Path()))
        std::filesystem::remove_all(file);
    Relaunch();
    EXPECT_NE(Name(), "First");
    EXPECT_EQ(BestTime(), -1);
    ASSERT_THAT(List(), ElementsAre(Property(&HighscoreEntry::PlayerName, "First")));

    Service<IPreferencesController>().SetGhostSource(GhostSource::WorldRecord);
    pilot->Enter(LevelId);
    RunSeconds(0.5);
    Service<IPlayerManager>().GetPlayer()->Get<Collider>().SetEnabled(false);
    VirtualPlayer::Press(Key::Space);
    const Ref<SceneObject> ghost = &Named("Ghost");
    RunUntil([&] { return !ghost || !ghost->IsActive(); });
    EXPECT_TRUE(Named("GhostAtGoal").IsActive());
    EXPECT_NEAR(Service<ILevelTimeController>().Timer().TotalSeconds(), run.Time.TotalSeconds(), 3 * frameTime);
}

TEST_F(OnlinePlay, ListShowsTheLeadersAndTheRivalsOfAPlayerRankedFiftieth) {
    for (int rival = 1; rival <= 70; ++rival)
        RemotePlayer(server.Url(), "rival" + std::to_string(rival)).Submit("VP7-Time", rival * 1000, 9);
    const auto ranks = [this] {
        std::vector<int> placements;
        std::ranges::transform(List(), std::back_inserter(placements), &HighscoreEntry::Placement);
        return placements;
    };
    Relaunch();
    EXPECT_THAT(ranks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    // Rival n holds n seconds, so 49 rivals are quicker than 49.5 s and the player is fiftieth.
    // The list still shows the old ten rows and sends nothing, because it comes from the cache
    // until that is reset.
    Submit(49.5f, 9);
    net->Sent.clear();
    EXPECT_THAT(ranks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(net->Sent, IsEmpty());

    Highscores().ResetCache();
    // The ten rows are now the two leaders and ranks 46 to 53, four above the player and three
    // below, which puts the player's own row at index 6.
    EXPECT_THAT(ranks(), ElementsAre(1, 2, 46, 47, 48, 49, 50, 51, 52, 53));
    EXPECT_EQ(List().at(6).PlayerName(), Name());
}

TEST_F(OnlinePlay, BestsAndTheirGhostsAreBackAfterARestart) {
    Relaunch();
    Submit(20, 5);
    Submit(10, 8);
    net->Sent.clear();
    // A run of 30 s with 9 steps beats neither the 10 s run nor the 5-step run, so it succeeds
    // without a request.
    EXPECT_TRUE(Submit(30, 9).Success);
    EXPECT_THAT(net->Sent, IsEmpty());

    // Without the local ghost files the recording has to be fetched, and the single request for
    // two readings shows that the first answer is kept.
    std::filesystem::remove_all(GhostRunUtilities::FolderPath());
    Relaunch();
    EXPECT_EQ(BestTime(Category::Time), 10);
    EXPECT_EQ(BestTime(Category::Steps), 20);
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(std::get<1>(Ghost(GhostSource::Personal)).value().RunData->StepsTaken(), 8);
    EXPECT_EQ(net->Count("GetGhostRun"), 1);
}

TEST_F(OnlinePlay, LosingTheServerGoesOfflineUntilThePlayerChoosesOnlineAgain) {
    Relaunch();
    server.Stop(SIGKILL);
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(" (plokerror #103)")));
    // A cast to the wrong class gives null, so these checks prove that the services themselves
    // were swapped for their offline versions.
    EXPECT_TRUE(dynamic_cast<HighscoreController_Local*>(&Highscores()));
    EXPECT_TRUE(dynamic_cast<OfflinePlayerAccountManager*>(&Account()));

    Modes().EnterOnlineMode();
    RunUntil([] { return !IsOnline(); });
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(" (plokerror #103)")));

    server.Start();
    net->Sent.clear();
    Modes().EnterOnlineMode();
    RunFrames(5);
    // The one request is for the time, so going online again does not sign in anew within these
    // five frames.
    EXPECT_THAT(net->Sent, ElementsAre(Field(&HttpRequest::Url, EndsWith("/GetTime"))));
    EXPECT_TRUE(Submit(10, 8).Success);
    EXPECT_EQ(RemotePlayer(server.Url(), "other").Top("VP7-Time").size(), 1);
}

TEST_F(OnlinePlay, WithoutAServerTheMenuOpensOfflineAndALaterLoginWorks) {
    server.Stop(SIGKILL);
    Relaunch();
    EXPECT_THAT(log.TakeErrors(), Contains(EndsWith("Failed to connect to auth server (0).")));
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(" (plokerror #102)")));
    EXPECT_FALSE(IsOnline());

    server.Start();
    net->IsStalled = true;
    // With the answers held back the sign-in stays pending, and the calls below must give empty or
    // failing results at once instead of waiting or opening a dialog.
    Modes().EnterOnlineMode();
    EXPECT_EQ(Highscores().GetHighscoreEntryId(LevelId), "7-");
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_FALSE(std::get<1>(Ghost(GhostSource::WorldRecord)));
    EXPECT_EQ(Submit(10, 8).ErrorMessage, "PlayFab not available!");

    net->IsStalled = false;
    RunUntil([] { return Backend().Available(); });
    EXPECT_TRUE(Submit(10, 8).Success);
    EXPECT_THAT(List(), SizeIs(1));
    EXPECT_THAT(pilot->DismissDialogs(), IsEmpty());
}

TEST_F(OnlinePlay, APeerThatNeverAnswersIsGivenUpAndTheMenuOpensOffline) {
    // The limit is shortened to 300 ms below to keep the wait brief, so the default is checked on
    // its own here.
    EXPECT_EQ(TransferRules().TimeLimit, std::chrono::seconds(10)) << "as the game has it";
    const SilentPeer peer;
    net = std::make_shared<TestNetwork>(TransferRules{.TimeLimit = std::chrono::milliseconds(300)});
    network = net;
    const std::string shipped = Content::Require("", "settings", ".yaml").Read();
    AddData("settings.yaml", std::regex_replace(shipped, std::regex(R"(http://127\.0\.0\.1:\d+)"), peer.Url()));

    Relaunch();
    EXPECT_TRUE(peer.WasCalled());
    EXPECT_THAT(log.TakeErrors(), Contains(EndsWith("Failed to connect to auth server (0).")));
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith(" (plokerror #102)")));
    EXPECT_FALSE(IsOnline());
    EXPECT_TRUE(dynamic_cast<HighscoreController_Local*>(&Highscores()));
}

/// The sign-in server takes the request and keeps its answer back for as long as the test likes.
class UnansweredSignIn : public OnlineTest {
protected:
    // Makes its checks while the launch still waits for the sign-in. It has to lift the stall at
    // the end, as the sign-in would otherwise stay unanswered and the menu would not open.
    void BeforeFirstFrame() override {
        if (!net->IsStalled)
            return;
        RunSeconds(0.1);
        shownAtOnce = Dots().IsActive();
        RunSeconds(3);
        EXPECT_FALSE(Scenes::Find("MainMenu")) << "the menu waits for the sign-in";
        EXPECT_EQ(net->Count("/api/auth/register"), 1);
        shownWhileWaiting = Dots().IsActive() && Dots().Get<Label>().Color().a > 0;
        net->IsStalled = false;
    }

    static SceneObject& Dots() { return Named("Waiting").Child(0); }

    // Both start with the value the test rejects, so it fails if the hook above returned early or
    // was not called.
    bool shownAtOnce = true, shownWhileWaiting = false;
};

TEST_F(UnansweredSignIn, StartUpShowsThatItWaitsUntilTheFirstMenuCoversIt) {
    net->IsStalled = true;
    Relaunch();
    EXPECT_FALSE(shownAtOnce) << "a quick sign-in shows nothing";
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_TRUE(IsOnline());
    RunFrames();
    EXPECT_FALSE(Dots().IsActive()) << "gone under the mask, as the first scene change ends";
}

TEST_F(OnlinePlay, NoLogAndNoDatabaseHoldsASecret) {
    Relaunch();
    Rename("Keeper");
    Submit(10, 8);

    std::set<std::string> secrets{KeyValueStore::GetString(CustomPlayerAccountManager::DeviceIdPrefKey)};
    for (const HttpRequest& request : net->Sent) {
        if (request.Url.ends_with("LoginWithCustomID"))
            secrets.insert(nlohmann::json::parse(request.Body).at("CustomId").get<std::string>());
        for (const auto& [name, value] : request.Headers) {
            // A value of two words, such as a scheme and a token, leaves the token; one without a
            // space is kept whole, since npos + 1 wraps to 0.
            if (value != "application/json")
                secrets.insert(value.substr(value.find(' ') + 1));
        }
    }
    // The exact count guards the search: if a secret were missing from the set, the loop below
    // would pass without looking for it.
    ASSERT_EQ(secrets.size(), 5);
    const std::string written = fmt::format("{}{}{}", fmt::join(log.TakeInformation(), ""),
                                            fmt::join(log.TakeWarnings(), ""), server.EverythingWritten());
    for (const std::string& secret : secrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;

    engine.reset();
    using enum std::filesystem::perms;
    // The rights must match exactly, so any right for the group or for others fails. The
    // unqualified status is found through its path argument.
    for (const char* file : {"device-id", "keyvalues.json"})
        EXPECT_EQ(status(playerFolder.Path() / file).permissions(), owner_read | owner_write) << file;
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

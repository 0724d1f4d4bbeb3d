#include "server/Service.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"

#include <gmock/gmock.h>

namespace QuillfenGames::Testing {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Board = "VP7-Time";
constexpr const char* Update = "/Leaderboard/UpdateLeaderboardEntries";
constexpr const char* Script = "/Client/ExecuteCloudScript";
// Names that would show as empty rows: white space of several scripts, characters that only format others, fillers,
// selectors and joiners that are drawn as nothing, marks with nothing to sit on, and characters with no picture.
constexpr const char* BlankNames[] = {
    "   ",
    "\u200B\u200B\u200B",
    "\u3000\u3000\u3000",
    "\u00A0\u1680\u2007\u202F\u205F",
    "\u00AD\u061C\u200E\u202E",
    "\u200D\u2060\uFEFF\U000E0041",
    "\u3164\u3164\u3164",
    "\uFFA0\uFFA0\uFFA0",
    "\u115F\u1160\u115F",
    "\u2800\u2800\u2800",
    "\u034F\uFE0F\u180B\u17B4",
    " \u0301 ",
    "\uE000\uF8FF\U000F0000",
    "\uFDD0\uFFFE\U0010FFFF",
};
// Names of several scripts, and of numbers, marks and symbols alone, that must still pass.
constexpr const char* ShownNames[] = {
    "Zoë", "Ада", "李小龍", "محمد", "שרה",      "हिन्दी",         "สมชาย",         "김민준",
    "Ⅻ½³", "!?!", "€$¥",    "😀😀", "e\u0301e", "\u3164A\u3164", "\u2800x\u2800", "\uFE0F#\uFE0F",
};

std::vector<Json> Column(const Json& rankings, const char* member) {
    std::vector<Json> column;
    for (const Json& row : rankings)
        column.push_back(row.at(member));
    return column;
}

class ServerTest : public testing::Test {
protected:
    RemotePlayer Join(const std::string& name) {
        if (server.Id() == 0)
            server.Start();
        RemotePlayer player(server.Url(), "device-of-" + name);
        player.SetDisplayName(name);
        return player;
    }

    ServerProcess server;
    RemotePlayer ada = Join("Ada");
    RemotePlayer bob = Join("Bob");
};

TEST_F(ServerTest, SameDeviceGetsTheSameAccountAndItsName) {
    EXPECT_EQ(ada.Registration["playerName"], "");
    EXPECT_EQ(ada.Send("PUT", "/api/player/name", R"({"playerName": "Zoë '); --"})").Status, 200);

    RemotePlayer again(server.Url(), "device-of-Ada");
    EXPECT_EQ(again.AccountId, ada.AccountId);
    EXPECT_NE(again.AccountId, bob.AccountId);
    EXPECT_NE(again.Entity["Id"], again.AccountId);
    EXPECT_EQ(again.Registration["playerName"], "Zoë '); --");
    EXPECT_EQ(ada.Send("GET", "/api/player/name", "").Body["playerName"], "Zoë '); --");
    EXPECT_EQ(bob.Send("GET", "/api/player/name", "").Body["playerName"], "");
    EXPECT_EQ(ada.Post("/Client/LoginWithCustomID", {{"TitleId", "T"}, {"CustomId", "new"}}).Body["errorCode"], 1001);

    for (const char* blank : BlankNames) {
        const RemotePlayer::Answer refused = ada.Send("PUT", "/api/player/name", Json{{"playerName", blank}}.dump());
        EXPECT_EQ(refused.Status, 400) << blank;
        EXPECT_THAT(refused.Body.value("message", ""), HasSubstr("invisible")) << blank;
    }
    EXPECT_EQ(ada.Send("GET", "/api/player/name", "").Body["playerName"], "Zoë '); --");
    EXPECT_EQ(ada.Send("PUT", "/api/player/name", R"({"playerName": "\u3000A\u200B"})").Status, 200);
    for (const char* shown : ShownNames) {
        EXPECT_EQ(ada.Send("PUT", "/api/player/name", Json{{"playerName", shown}}.dump()).Status, 200) << shown;
        EXPECT_EQ(ada.Send("GET", "/api/player/name", "").Body["playerName"], shown);
    }
}

TEST_F(ServerTest, RanksByTwoColumnsThenArrivalAndKeepsTheBetterRow) {
    RemotePlayer cyd = Join("Cyd");
    EXPECT_EQ(ada.Top(Board), Json::array());
    ada.Submit(Board, 900, 5, "first");
    bob.Submit(Board, 900, 5);
    cyd.Submit(Board, 1000, 1);
    EXPECT_THAT(Column(ada.Top(Board), "DisplayName"), ElementsAre("Ada", "Bob", "Cyd"));

    ada.Submit(Board, 900, 5, "equal");
    ada.Submit(Board, 901, 1, "worse");
    cyd.Submit(Board, 900, 4);
    const Json top = ada.Top(Board);
    EXPECT_THAT(Column(top, "DisplayName"), ElementsAre("Cyd", "Ada", "Bob"));
    EXPECT_THAT(Column(top, "Rank"), ElementsAre(1, 2, 3));
    EXPECT_EQ(top[1]["Metadata"], "first");
    EXPECT_EQ(top[1]["Scores"], Json({"900", "5", "0"}));

    const Json friends =
        bob.Call("/Leaderboard/GetFriendLeaderboardForEntity", {{"LeaderboardName", Board}, {"Entity", bob.Entity}});
    EXPECT_THAT(Column(friends["Rankings"], "Rank"), ElementsAre(3));
    const Json chosen =
        bob.Call("/Leaderboard/GetLeaderboardForEntities",
                 {{"LeaderboardName", Board}, {"EntityIds", {bob.Entity["Id"], "?", cyd.Entity["Id"]}}});
    EXPECT_THAT(Column(chosen["Rankings"], "Rank"), ElementsAre(1, 3));
}

TEST_F(ServerTest, NeighboursAreCountedOnBothSidesTogether) {
    std::vector<Json> entities;
    for (int rank = 1; rank <= 8; ++rank) {
        RemotePlayer player = Join("Player" + std::to_string(rank));
        player.Submit(Board, rank, 0);
        entities.push_back(player.Entity);
    }
    const auto around = [&](const Json& entity) {
        return Column(
            ada.Call("/Leaderboard/GetLeaderboardAroundEntity",
                     {{"LeaderboardName", Board}, {"Entity", entity}, {"MaxSurroundingEntries", 3}})["Rankings"],
            "Rank");
    };
    EXPECT_THAT(around(entities[0]), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(around(entities[4]), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(around(entities[7]), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(around(ada.Entity), ElementsAre());
}

TEST_F(ServerTest, CleaningRemovesOnlyTheCallersUnnamedGhosts) {
    ada.SubmitGhost("old", "1");
    ada.SubmitGhost("best", "2");
    bob.SubmitGhost("old", "3");
    ada.Submit(Board, 1, 1, "best");
    ada.Call(Script, RemotePlayer::Script("CleanUnusedGhostRuns", {{"pId", ada.AccountId}}));

    EXPECT_EQ(bob.Ghost(ada.Entity, "old"), nullptr);
    EXPECT_EQ(bob.Ghost(ada.Entity, "best"), "2");
    EXPECT_EQ(ada.Ghost(bob.Entity, "old"), "3");
}

TEST_F(ServerTest, RefusesMissingWrongAndMisplacedTokens) {
    const std::string ticket = ada.Headers.find("X-Authorization")->second;
    const std::string entityToken = ada.Headers.find("X-EntityToken")->second;
    const httplib::Headers attempts[] = {
        {},
        {{"Authorization", "Bearer guess"}, {"X-Authorization", "guess"}, {"X-EntityToken", "guess"}},
        {{"Authorization", "Bearer " + ticket}, {"X-Authorization", entityToken}, {"X-EntityToken", ticket}},
    };
    for (const httplib::Headers& headers : attempts) {
        ada.Headers = headers;
        EXPECT_EQ(ada.Send("GET", "/api/player/name", "").Status, 401);
        EXPECT_EQ(ada.Send("PUT", "/api/player/name", R"({"playerName": "Eve"})").Status, 401);
        for (const char* path :
             {"/Client/GetTime", "/Client/GetUserData", "/Client/UpdateUserData", Script, "/Profile/SetDisplayName",
              "/Object/SetObjects", "/Leaderboard/GetLeaderboard", "/Leaderboard/GetLeaderboardAroundEntity",
              "/Leaderboard/GetFriendLeaderboardForEntity", "/Leaderboard/GetLeaderboardForEntities", Update})
            EXPECT_EQ(ada.Post(path, Json::object()).Body["errorCode"], 1074) << path;
    }
}

TEST_F(ServerTest, RefusesWhatBelongsToAnotherPlayer) {
    bob.Submit(Board, 900, 5);
    bob.SubmitGhost("run", "real");
    const std::pair<const char*, Json> attempts[] = {
        {"/Client/GetUserData", {{"PlayFabId", bob.AccountId}}},
        {"/Client/UpdateUserData", {{"PlayFabId", bob.AccountId}, {"Data", {{"key", "value"}}}}},
        {"/Profile/SetDisplayName", {{"Entity", bob.Entity}, {"DisplayName", "Fool"}}},
        {"/Object/SetObjects", {{"Entity", bob.Entity}, {"Objects", {{{"ObjectName", "a"}, {"DataObject", 1}}}}}},
        {Update, bob.Entry(Board, {"1", "1", "1"})},
        {Script, RemotePlayer::Script("SubmitGhostRun", {{"pId", bob.AccountId}, {"rId", "run"}, {"data", "fake"}})},
        {Script, RemotePlayer::Script("CleanUnusedGhostRuns", {{"pId", bob.AccountId}})},
    };
    for (const auto& [path, body] : attempts)
        EXPECT_EQ(ada.Post(path, body).Status, 403) << body;

    EXPECT_THAT(Column(ada.Top(Board), "DisplayName"), ElementsAre("Bob"));
    EXPECT_EQ(ada.Top(Board)[0]["Scores"][0], "900");
    EXPECT_EQ(ada.Ghost(bob.Entity, "run"), "real");
}

TEST_F(ServerTest, AnswersGarbageWithAClientErrorAndChangesNothing) {
    const auto name = [&](const std::string& text) {
        return Json{{"Entity", ada.Entity}, {"DisplayName", text}}.dump();
    };
    const auto scores = [&](const Json& list) { return ada.Entry(Board, list).dump(); };
    std::vector<std::tuple<const char*, std::string, int>> cases = {
        {"/api/auth/register", "{", 400},
        {"/api/auth/register", "[]", 400},
        {"/api/auth/register", R"({"deviceIdentifier": 7})", 400},
        {"/api/auth/register", "{\"deviceIdentifier\": \"\xFF\"}", 400},
        {"/Client/GetTime", "{\"a\":" + std::string(500'000, '['), 400},
        {"/Client/GetTime", R"({"a": 1e999})", 400},
        {"/Client/GetTime", std::string((1 << 20) + 1, ' '), 413},
        {"/Client/Nothing", "{}", 404},
        {"/Profile/SetDisplayName", name("Al"), 400},
        {"/Profile/SetDisplayName", name(std::string(24, 'a') + "😀"), 400},
        {"/Profile/SetDisplayName", name("two\nlines"), 400},
        {"/Leaderboard/GetLeaderboard", R"({"LeaderboardName": "VP7-NN", "PageSize": 1})", 404},
        {"/Leaderboard/GetLeaderboard", R"({"LeaderboardName": "VP7-Time", "PageSize": 101})", 400},
        {"/Leaderboard/GetLeaderboard", R"({"LeaderboardName": "VP7-Time", "PageSize": 1, "StartingPosition": 0})",
         400},
        {Update, scores({"1", "1"}), 400},
        {Update, scores({"1", "-1", "1"}), 400},
        {Update, scores({"2147483648", "1", "1"}), 400},
        {Update, scores({"1x", "1", "1"}), 400},
        {Update, ada.Entry(Board, {"1", "1", "1"}, std::string(50, 'g')).dump(), 400},
        {"/Client/UpdateUserData", R"({"Data": {"a": "fine", "b": 7}})", 400},
        {"/Client/UpdateUserData", Json{{"Data", {{"a", std::string(600'000, 'x')}}}}.dump(), 400},
        {Script, R"({"FunctionName": "GetGhostRun"})", 400},
    };
    for (const char* blank : BlankNames)
        cases.emplace_back("/Profile/SetDisplayName", name(blank), 400);
    for (const auto& [path, body, status] : cases) {
        const RemotePlayer::Answer answer = ada.Send("POST", path, body);
        EXPECT_EQ(answer.Status, status) << path << ' ' << body.substr(0, 200);
        EXPECT_TRUE(answer.Body.contains("errorMessage") || answer.Body.contains("message")) << path;
    }
    EXPECT_EQ(ada.Send("DELETE", "/api/player/name", "").Status, 400);

    // No peer compresses its bodies, so a small one cannot unpack into gigabytes.
    httplib::Client packing(server.Url());
    packing.set_compress(true);
    const auto bomb = packing.Post("/api/auth/register", std::string(2 << 20, ' '), "application/json");
    EXPECT_EQ(bomb ? bomb->status : 0, 415);

    EXPECT_EQ(ada.Top(Board), Json::array());
    EXPECT_EQ(ada.Call("/Client/GetUserData", Json::object())["Data"], Json::object());
}

TEST_F(ServerTest, KeepsWhatItAcknowledgedThroughAKillAndHoldsNoSecret) {
    ada.Submit(Board, 900, 5, "run");
    ada.SubmitGhost("run", "steps");
    ada.Call("/Client/UpdateUserData", {{"Data", {{"key", "value"}}}});
    server.Stop(SIGKILL);

    const std::string written = server.EverythingWritten();
    ASSERT_THAT(written, HasSubstr(ada.AccountId));
    const std::string secrets[] = {"device-of-Ada", ada.Registration["playfabCustomId"], ada.Registration["token"],
                                   ada.Headers.find("X-Authorization")->second,
                                   ada.Headers.find("X-EntityToken")->second};
    for (const std::string& secret : secrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;

    server.Start();
    EXPECT_THAT(Column(ada.Top(Board), "DisplayName"), ElementsAre("Ada"));
    EXPECT_EQ(bob.Ghost(ada.Entity, "run"), "steps");
    EXPECT_EQ(ada.Call("/Client/GetUserData", Json::object())["Data"]["key"]["Value"], "value");
    EXPECT_TRUE(server.Stop(SIGTERM));
}

TEST_F(ServerTest, SecondServerStaysOffItsDatabase) {
    EXPECT_THROW(Server::Service second(server.DatabaseFile()), std::runtime_error);
}

TEST(ServerOptionsTest, ServesItsAdvertOverTlsOrPlainly) {
    ServerProcess secure;
    secure.StartWithTls();
    httplib::Client trusting(secure.Url());
    trusting.set_ca_cert_path(secure.CertificateFile());
    const auto none = trusting.Get("/ads/unit");
    EXPECT_EQ(none ? none->status : 0, 404);
    EXPECT_FALSE(httplib::Client("127.0.0.1", secure.Port()).Get("/ads/unit"));

    const TempFolder folder;
    folder.Write("advert.png", "\x89PNG picture");
    ServerProcess plain;
    plain.Start({"--advert", folder.Path() / "advert.png"});
    const auto advert = httplib::Client(plain.Url()).Get("/ads/unit");
    EXPECT_EQ(advert ? advert->body : "", "\x89PNG picture");
}

TEST(ServiceTokenTest, TokenEndsAfterThirtyDays) {
    const TempFolder folder;
    Server::Service service(folder.Path() / "server.db");
    const Server::Moment issued{std::chrono::days(20'000)};
    const Json registration =
        Json::parse(service.Handle({"POST", "/api/auth/register", R"({"deviceIdentifier": "d"})"}, issued).Body);
    const Server::Request read{"GET", "/api/player/name", "", "Bearer " + registration["token"].get<std::string>()};

    EXPECT_EQ(service.Handle(read, issued + std::chrono::days(29)).Status, 200);
    EXPECT_EQ(service.Handle(read, issued + std::chrono::days(30)).Status, 401);
}

} // namespace

} // namespace QuillfenGames::Testing

/*
 * Checks login and player names against a test server, with chosen answers forged on the way.
 * Forgeries maps a part of a request's address to the answer it gets; assigning a new map drops
 * the earlier forgeries, while adding a key keeps them. Relaunch starts the game anew, which
 * includes signing in, so whatever should affect the first login is set before it. The custom
 * account manager talks to a sign-in server and to PlayFab, the default one to PlayFab alone.
 */
#include "online/accounts/CustomPlayerAccountManager.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/online/OnlineTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

class Accounts : public OnlineTest {
protected:
    // Turns the callback of Login into a return value: the result and the login context, which is
    // null after a failure.
    auto Login(IPlayerAccountManager& account) {
        return Answer<Result, std::shared_ptr<PlayFabAuthenticationContext>>([&](auto done) { account.Login(done); });
    }
};

TEST_F(Accounts, FailedLoginSaysWhyAndLogsNoToken) {
    Relaunch();
    // The cases go through the two stages of a login: first the sign-in server's answer, then
    // PlayFab's. SECRET stands wherever a token or ticket could be, even in broken JSON, where a
    // parser's message might quote it. A known error code is shown by name, an unknown one such as
    // 4242 by its number.
    const std::tuple<const char*, HttpResponse, const char*> cases[] = {
        {"register", {200, R"({"playfabCustomId": "SECRET"})"}, "Invalid response format from server."},
        {"register", {200, "null"}, "Invalid response format from server."},
        {"register", {200, R"({"token": "SECRET)"}, "Failed to parse server response."},
        {"register", {200, R"({"token": ["SECRET"]})"}, "Failed to parse server response."},
        {"register", {500, R"({"message": "x"})"}, "Failed to connect to auth server (500)."},
        {"LoginWith", Refusal(400, 1001), "PlayFab Error: No. (Code: AccountNotFound)"},
        {"LoginWith", Refusal(400, 4242), "PlayFab Error: No. (Code: 4242)"},
        {"LoginWith",
         {200, R"({"data": {"SessionTicket": "SECRET"}})"},
         "PlayFab Error: The answer could not be read. (Code: ConnectionError)"},
    };
    for (const auto& [request, response, message] : cases) {
        net->Forgeries = {{request, response}};
        const auto [result, context] = Login(Account());
        EXPECT_EQ(result.ErrorMessage, message);
        EXPECT_FALSE(result.Success || context);
    }
    EXPECT_THAT(log.TakeErrors(), AllOf(Contains("Custom server error: x (HTTP 500)"), Each(Not(HasSubstr("SECRET")))));
}

TEST_F(Accounts, NameIsThreeToTwentyFiveUnitsAndNotBlank) {
    Relaunch();
    const std::string length = "Name must be between 3 and 25 characters.";
    // Length counts UTF-16 units, in which the emoji takes two: 23 + 2 = 25 passes and 24 + 2 = 26
    // does not. "äö" has four bytes but two units, so it is too short. The blank name is long
    // enough and fails for its content; the one with a line break gets past the local checks and
    // is refused by the server.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", ""},
        {std::string(23, 'a') + "😀", ""},
        {"  ab  ", ""},
        {"äö", length},
        {std::string(24, 'a') + "😀", length},
        {" \u3000\t ", "Invalid name provided."},
        {"a\nb", "Failed to update name on server (400)."},
    };
    for (const auto& [name, message] : cases)
        EXPECT_EQ(Rename(name).ErrorMessage, message) << name;
    log.TakeErrors();

    auto& account = dynamic_cast<CustomPlayerAccountManager&>(Account());
    // The last accepted name, with its spaces untrimmed. The refused ones after it changed
    // nothing, here or on the server.
    EXPECT_EQ(Name(), "  ab  ");
    EXPECT_EQ(std::get<1>(Answer<Result, std::string>(
                  [&](auto done) { Routines::Start(account.FetchPlayerNameFromServer(done)); })),
              "  ab  ");
}

TEST_F(Accounts, SignInServerHasTheLastWordOnTheName) {
    net->Forgeries["/api/player/name"] = {503};
    Relaunch();
    EXPECT_TRUE(Backend().Available());
    EXPECT_EQ(Name(), "Player");
    EXPECT_EQ(net->Count("SetDisplayName"), 0);

    // The new map also lifts the 503 on the name request. The rename succeeds because the sign-in
    // server took it; PlayFab's refusal is a mere warning.
    net->Forgeries = {{"SetDisplayName", Refusal(503, 1123)}};
    EXPECT_TRUE(Rename("Ada").Success);
    EXPECT_EQ(Name(), "Ada");
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Reason: PlayFab Error: No. (Code: ServiceUnavailable).")));
    EXPECT_THAT(log.TakeErrors(), Each(Not(HasSubstr("SetDisplayName")))) << "the warning says it once";
}

TEST_F(Accounts, HugeNameFromTheSignInServerKeepsOnlyAsManyCharactersAsANameMayHave) {
    const std::string name = "Åsa" + std::string(3 << 20, 'x');
    net->Forgeries = {
        {"register", {200, fmt::format(R"({{"playfabCustomId": "c", "token": "t", "playerName": "{}"}})", name)}}};
    Relaunch();
    // 3 + 22 = 25 characters. Å has two bytes, so a cut by bytes would leave one x fewer.
    EXPECT_EQ(Name(), "Åsa" + std::string(22, 'x'));

    net->Forgeries = {{"/api/player/name", {200, fmt::format(R"({{"playerName": "ü{}"}})", name)}}};
    auto& account = dynamic_cast<CustomPlayerAccountManager&>(Account());
    // The same limit holds when the name is fetched later: 1 + 3 + 21 = 25.
    EXPECT_EQ(std::get<1>(Answer<Result, std::string>(
                  [&](auto done) { Routines::Start(account.FetchPlayerNameFromServer(done)); })),
              "üÅsa" + std::string(21, 'x'));
}

TEST_F(Accounts, UnusableDeviceIdentifierGivesANewAccountEachTime) {
    KeyValueStore::SetString(CustomPlayerAccountManager::DeviceIdPrefKey, "n/a");
    Relaunch();
    const std::string first = Backend().AuthenticationContextPlayer()->PlayFabId;
    // The stored identifier stays unusable, as the temporary one is not saved in its place. The
    // second start therefore makes another account and logs a second error.
    Relaunch();
    EXPECT_NE(Backend().AuthenticationContextPlayer()->PlayFabId, first);
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("temporary GUID"))));
}

TEST_F(Accounts, DevelopmentAccountNeedsOnlyTheBackend) {
    const std::string startUp = Content::Require("scenes", "StartUp", ".yaml").Read();
    // Swaps the account manager in the start scene's text, which the relaunch then loads.
    AddData("scenes/StartUp.yaml",
            std::regex_replace(startUp, std::regex("CustomPlayerAccountManager"), "PlayFabDefaultAccountManager"));
    Relaunch();
    Submit(10, 8);
    EXPECT_EQ(List().at(0).PlayerName(), "Developer");
    EXPECT_EQ(net->Count("/api/"), 0);

    net->Forgeries["SetDisplayName"] = Refusal(400, 1000);
    // This manager has no sign-in server to decide on the name, so a refused display name makes
    // the whole login fail, unlike in the test above.
    EXPECT_FALSE(std::get<0>(Login(Account())).Success);
}

// A hostile server's 3 MB message costs one short line of the log, wherever it comes from.
TEST_F(Accounts, ServerErrorMessageIsLoggedOnceAndShort) {
    Relaunch();
    const std::string huge = "HUGE" + std::string(3 << 20, 'x');
    const std::function<void()> login = [&] { Login(Account()); };
    const std::function<void()> rename = [&] { EXPECT_TRUE(Rename("Ada").Success); };
    // The second case is no JSON at all, so the raw body must be cut as well. In the last one the
    // rename itself succeeds and the message reaches the log through a warning.
    const std::tuple<const char*, HttpResponse, std::function<void()>> cases[] = {
        {"register", {500, fmt::format(R"({{"message": "{}"}})", huge)}, login},
        {"register", {500, huge}, login},
        {"LoginWith", Refusal(400, 1001, huge), login},
        {"SetDisplayName", Refusal(400, 1000, huge), rename},
    };
    for (const auto& [request, response, operation] : cases) {
        net->Forgeries = {{request, response}};
        operation();
        // Gathers the three levels into one list, so that a message repeated at another level is
        // counted too. Taking them also clears the log for the next case.
        std::vector<std::string> entries = log.TakeErrors();
        for (std::string& entry : log.TakeWarnings())
            entries.push_back(std::move(entry));
        for (std::string& entry : log.TakeInformation())
            entries.push_back(std::move(entry));
        EXPECT_EQ(std::ranges::count_if(
                      entries, [](const std::string& entry) { return entry.find("HUGExx") != std::string::npos; }),
                  1)
            << request;
        for (const std::string& entry : entries)
            EXPECT_LT(entry.size(), 1000) << request;
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok

// The server's requests: a route, the tokens that came with it, and a body. In the body, $A and $E stand for the
// account id and the entity id of the player who is signed in, so that the fuzzer can reach past the checks.
#include "fuzz/Fuzzing.h"
#include "server/Service.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>

using namespace QuillfenGames;
using namespace QuillfenGames::Server;

namespace {

// The first byte of an input picks the entry, modulo the 16 here: 18 gives index 2, the PUT of the
// player's name. Inserting or reordering entries changes what saved inputs mean.
constexpr std::pair<const char*, const char*> Routes[] = {
    {"POST", "/api/auth/register"},
    {"GET", "/api/player/name"},
    {"PUT", "/api/player/name"},
    {"POST", "/Client/LoginWithCustomID"},
    {"POST", "/Client/GetTime"},
    {"POST", "/Client/GetUserData"},
    {"POST", "/Client/UpdateUserData"},
    {"POST", "/Client/ExecuteCloudScript"},
    {"POST", "/Profile/SetDisplayName"},
    {"POST", "/Object/SetObjects"},
    {"POST", "/Leaderboard/GetLeaderboard"},
    {"POST", "/Leaderboard/GetLeaderboardAroundEntity"},
    {"POST", "/Leaderboard/GetFriendLeaderboardForEntity"},
    {"POST", "/Leaderboard/GetLeaderboardForEntities"},
    {"POST", "/Leaderboard/UpdateLeaderboardEntries"},
    {"GET", "/ads/1.png"},
};

// A fixed time instead of the clock's, so that the time a request sees depends only on its input.
const Moment Now = std::chrono::floor<std::chrono::seconds>(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});

// The parser is told not to throw, so a malformed body comes back as a discarded value and is
// reported with its text.
nlohmann::json Parsed(const Response& response) {
    nlohmann::json body = nlohmann::json::parse(response.Body, nullptr, false);
    if (body.is_discarded())
        Fuzzing::Broken("The server answered with something that is not JSON.", response.Body);
    return body;
}

/// A server with one player signed in through both peers.
struct SignedIn {
    // The process id keeps fuzzers that run side by side from sharing, or deleting, one another's
    // database.
    std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("fuzz-server-" + std::to_string(getpid()));
    std::unique_ptr<Service> Server;
    std::string Bearer, SessionTicket, EntityToken, AccountId, EntityId;

    // The order matters: the folder is emptied before the service opens its database there, and
    // the registration yields the custom id that the login then sends. A field missing from either
    // answer makes at() throw, so no input runs with half a player.
    SignedIn() {
        spdlog::set_level(spdlog::level::off);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Server = std::make_unique<Service>(Folder / "server.sqlite", "PNG");
        const auto registered =
            Parsed(Server->Handle({"POST", "/api/auth/register", R"({"deviceIdentifier": "fuzz"})"}, Now));
        Bearer = "Bearer " + registered.at("token").get<std::string>();
        const nlohmann::json login{
            {"TitleId", "T"}, {"CustomId", registered.at("playfabCustomId")}, {"CreateAccount", true}};
        const auto data = Parsed(Server->Handle({"POST", "/Client/LoginWithCustomID", login.dump()}, Now)).at("data");
        SessionTicket = data.at("SessionTicket");
        EntityToken = data.at("EntityToken").at("EntityToken");
        AccountId = data.at("PlayFabId");
        EntityId = data.at("EntityToken").at("Entity").at("Id");
    }
    ~SignedIn() { std::filesystem::remove_all(Folder); }
};

// Replaces $A and $E in one pass, so text that was put in is not searched again. Any other dollar
// sign stays: "$$A" becomes "$" and the account id, and a "$" at the very end is copied as it is.
std::string WithIds(std::string_view body, const SignedIn& player) {
    std::string text;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '$' && i + 1 < body.size() && (body[i + 1] == 'A' || body[i + 1] == 'E')) {
            // The increment steps onto the letter, and the loop's own step then moves past it.
            text += body[++i] == 'A' ? player.AccountId : player.EntityId;
        } else {
            text += body[i];
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made on the first input and kept for all later ones, so what one request stores is still
    // there for the next. A finding may therefore depend on the inputs before it.
    static SignedIn player;
    // The first two bytes choose the route, tokens and time; the body is what follows, and may be
    // empty.
    if (size < 2)
        return 0;
    const auto [method, path] = Routes[data[0] % std::size(Routes)];
    // The lowest bit decides on the tokens and the other seven give the seconds after the fixed
    // time, 0 to 127. A second byte of 7 means wrong tokens, 3 seconds on.
    const bool withTokens = (data[1] & 1) == 0;
    const Request request{method,
                          path,
                          WithIds(Fuzzing::Bytes(data + 2, size - 2), player),
                          withTokens ? player.Bearer : "Bearer x",
                          withTokens ? player.SessionTicket : "",
                          withTokens ? player.EntityToken : "x"};

    const Response response = player.Server->Handle(request, Now + std::chrono::seconds(data[1] >> 1));
    // A picture is not JSON, so it has to leave before the parsing below, which would report it.
    if (response.ContentType == "image/png")
        return 0;
    // Parsed before the status is looked at, so refusals and failures must be JSON too.
    const nlohmann::json body = Parsed(response);
    if (response.Status >= 500)
        Fuzzing::Broken("A request made the server fail.", request.Path + "\n" + request.Body + "\n" + response.Body);
    // The field that holds the reason depends on the route: "message" under /api/, "errorMessage"
    // on all the others.
    if (response.Status != 200 && !body.contains(request.Path.starts_with("/api/") ? "message" : "errorMessage"))
        Fuzzing::Broken("A refusal does not say why.", response.Body);
    return 0;
}

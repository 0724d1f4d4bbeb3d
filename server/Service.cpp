/*
 * Turns a request into an answer: the route table picks an operation by method and path, and
 * Dispatch runs it inside one database transaction. Failures travel as exceptions up to Handle,
 * which lets Refuse shape them, a Refusal with its own status and any other std::exception as a
 * 503. One mutex guards the store. The body is parsed before it is taken and the answer written
 * after it is released, so that only the token lookup and the operation run one at a time.
 */
#include "server/Service.h"

#include "server/calls/Operations.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace QuillfenGames::Server {
namespace {

using enum Tokens::Kind;
using namespace Operations;

struct Route {
    std::string_view Method;
    std::string_view Path;
    std::optional<Tokens::Kind> Token;
    Json (*Operation)(const Call&);
};

// Method and path must both match exactly, so a GET to /Client/GetTime gets the same 404 as an
// unknown path.
constexpr Route Routes[] = {
    {"POST", "/api/auth/register", std::nullopt, Register},
    {"GET", "/api/player/name", Bearer, GetName},
    {"PUT", "/api/player/name", Bearer, SetName},
    {"POST", "/Client/LoginWithCustomID", std::nullopt, LoginWithCustomID},
    {"POST", "/Client/GetTime", SessionTicket, GetTime},
    {"POST", "/Client/GetUserData", SessionTicket, GetUserData},
    {"POST", "/Client/UpdateUserData", SessionTicket, UpdateUserData},
    {"POST", "/Client/ExecuteCloudScript", SessionTicket, ExecuteCloudScript},
    {"POST", "/Profile/SetDisplayName", Entity, SetDisplayName},
    {"POST", "/Object/SetObjects", Entity, SetObjects},
    {"POST", "/Leaderboard/GetLeaderboard", Entity, GetLeaderboard},
    {"POST", "/Leaderboard/GetLeaderboardAroundEntity", Entity, GetLeaderboardAroundEntity},
    {"POST", "/Leaderboard/GetFriendLeaderboardForEntity", Entity, GetFriendLeaderboardForEntity},
    {"POST", "/Leaderboard/GetLeaderboardForEntities", Entity, GetLeaderboardForEntities},
    {"POST", "/Leaderboard/UpdateLeaderboardEntries", Entity, UpdateLeaderboardEntries},
};

bool IsSignIn(std::string_view path) {
    return path.starts_with("/api/");
}

// The scheme is matched with its case: "Bearer abc" gives "abc", while "bearer abc" counts as no
// token. The view points into the request, which must outlive it.
std::string_view TokenIn(const Request& request, Tokens::Kind kind) {
    if (kind != Bearer)
        return kind == SessionTicket ? request.SessionTicket : request.EntityToken;
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view header = request.Authorization;
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

} // namespace

Response Service::Handle(const Request& request, Moment now) {
    try {
        return Dispatch(request, now);
    } catch (const Refusal& refusal) {
        return Refuse(request.Path, refusal);
    } catch (const std::exception& error) {
        // The details go to the log only; the caller gets a fixed message.
        spdlog::error("A request failed: {}", error.what());
        return Refuse(request.Path, {ServiceUnavailable, "The server could not do that just now."});
    }
}

Response Service::Refuse(std::string_view path, const Refusal& refusal) {
    const Reason& why = refusal.Why;
    // For NotAuthenticated, a path under /api/ gets just the message, and any other path gets code
    // 401 with errorCode 1074 beside it.
    const Json body = IsSignIn(path) ? Json{{"message", refusal.what()}}
                                     : Json{{"code", why.Status},
                                            {"status", why.StatusText},
                                            {"error", why.Name},
                                            {"errorCode", why.Code},
                                            {"errorMessage", refusal.what()}};
    return {why.Status, body.dump()};
}

Response Service::Dispatch(const Request& request, Moment now) {
    if (request.Method == "GET" && request.Path.starts_with("/ads/") && _advert)
        return {.Status = 200, .ContentType = "image/png", .SharedBody = _advert};

    const Route* route = std::ranges::find_if(
        Routes, [&](const Route& known) { return known.Method == request.Method && known.Path == request.Path; });
    if (route == std::end(Routes))
        throw Refusal(NoSuchPath, "There is nothing at this address.");
    if (request.Body.size() > MaxBodySize)
        throw Refusal(BodyTooLarge, "The body is larger than 1 MiB.");
    // Parsed before the token is looked at, so a malformed body is refused with 400 whatever token
    // came with it.
    const Json body = ParseBody(request.Body);

    Json answer;
    {
        const std::lock_guard lock(_storeMutex);
        try {
            // An exception destroys the transaction uncommitted, which rolls it back before either
            // handler below runs.
            SQLite::Transaction transaction = _store.Database.Begin();
            const int64_t holder =
                route->Token ? _store.Tokens.HolderOf(*route->Token, TokenIn(request, *route->Token), now) : 0;
            answer = route->Operation({_store, Argument(body, "The body"), now, holder});
            transaction.commit();
        } catch (const Refusal&) {
            throw;
        } catch (...) {
            // Reached by every failure but a Refusal, a failed commit included, and still under
            // the lock, so no other request uses the store in between.
            _store.Leaderboards.ForgetOrders();
            throw;
        }
    }
    if (!IsSignIn(request.Path))
        answer = {{"code", 200}, {"status", "OK"}, {"data", std::move(answer)}};
    return {200, answer.dump()};
}

} // namespace QuillfenGames::Server

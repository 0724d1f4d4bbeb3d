/*
 * Speaks the server's HTTP interface as a second player would, so that a test can set up or check
 * what others see. The constructor registers a device, logs in with the id it was given, and keeps
 * the credentials, which Send adds to each later request. Most methods build a JSON body and pass
 * it to Call, which throws on failure; Post and Send hand back the status instead. The Raw methods
 * only compose text for a socket that the test handles itself.
 */
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace QuillfenGames::Testing {

/// Another player, who talks to the server directly rather than through the game.
class RemotePlayer {
public:
    using Json = nlohmann::json;

    struct Answer {
        int Status;
        Json Body;
    };

    RemotePlayer(const std::string& url, const std::string& device) : _http(url) {
        // Small requests go out at once instead of waiting for earlier data to be acknowledged.
        _http.set_tcp_nodelay(true);
        // Headers is still empty here, so registering and logging in carry no credentials. The
        // status isn't checked: a refused registration shows when at() finds no "playfabCustomId"
        // below.
        Registration = Post("/api/auth/register", {{"deviceIdentifier", device}}).Body;
        const Json login =
            Call("/Client/LoginWithCustomID",
                 {{"TitleId", "TEST"}, {"CustomId", Registration.at("playfabCustomId")}, {"CreateAccount", true}});
        AccountId = login.at("PlayFabId");
        Entity = login.at("EntityToken").at("Entity");
        Headers = {{"Authorization", "Bearer " + Registration.at("token").get<std::string>()},
                   {"X-Authorization", login.at("SessionTicket")},
                   {"X-EntityToken", login.at("EntityToken").at("EntityToken")}};
    }

    // By default httplib opens a new connection for each request; after this call they share one.
    void KeepConnection() { _http.set_keep_alive(true); }

    /// Status 0 is no answer.
    Answer Send(const std::string& method, const std::string& path, const std::string& body) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = Headers;
        request.set_header("Content-Type", "application/json");
        request.body = body;
        const httplib::Result result = _http.send(request);
        // Parsing with exceptions off turns a body that isn't JSON into a discarded value, so the
        // caller still gets the status.
        return result ? Answer{result->status, Json::parse(result->body, nullptr, false)} : Answer{0, {}};
    }

    Answer Post(const std::string& path, const Json& body) { return Send("POST", path, body.dump()); }

    /// The data of a backend call that has to succeed.
    Json Call(const std::string& path, const Json& body) {
        const Answer answer = Post(path, body);
        if (answer.Status != 200)
            throw std::runtime_error(path + " failed: " + answer.Body.dump());
        return answer.Body.at("data");
    }

    void SetDisplayName(const std::string& name) {
        Call("/Profile/SetDisplayName", {{"Entity", Entity}, {"DisplayName", name}});
    }

    // The innermost braces but one make an object and those around it an array, so "Entries" is a
    // list with a single entry. The ghost's id travels as its metadata.
    Json Entry(const std::string& leaderboard, const Json& scores, const std::string& ghostId = "") const {
        return {{"LeaderboardName", leaderboard},
                {"Entries", {{{"EntityId", Entity["Id"]}, {"Scores", scores}, {"Metadata", ghostId}}}}};
    }

    // Scores are sent as strings with a fixed third one: 5 and 7 become ["5", "7", "0"].
    void Submit(const std::string& leaderboard, int first, int second, const std::string& ghostId = "") {
        Call("/Leaderboard/UpdateLeaderboardEntries",
             Entry(leaderboard, {std::to_string(first), std::to_string(second), "0"}, ghostId));
    }

    Json Top(const std::string& leaderboard) {
        return Call("/Leaderboard/GetLeaderboard", {{"LeaderboardName", leaderboard}, {"PageSize", 100}})["Rankings"];
    }

    static Json Script(const std::string& function, const Json& parameter) {
        return {{"FunctionName", function}, {"FunctionParameter", parameter}};
    }

    // Throws if the call itself fails, but drops whatever the script returned.
    void SubmitGhost(const std::string& id, const std::string& text) {
        Call("/Client/ExecuteCloudScript", Script("SubmitGhostRun", {{"pId", AccountId}, {"rId", id}, {"data", text}}));
    }

    /// The whole HTTP request of a call, with this player's headers, for a client that writes it to a socket itself.
    /// Further header lines, each ending in CRLF, may be given.
    std::string RawRequest(const std::string& path, const std::string& body, std::string_view headers = "") const {
        std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        for (const auto& [name, value] : Headers)
            request += name + ": " + value + "\r\n";
        // Extra headers go before Content-Length, so a line without its CRLF would run into it.
        // The length counts bytes of the body: 2 for "{}".
        return request.append(headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    /// The raw request that downloads one of this player's ghosts.
    std::string RawGhostRequest(const std::string& id, std::string_view headers = "") const {
        return RawRequest("/Client/ExecuteCloudScript", GhostCall(Entity, id).dump(), headers);
    }

    /// Null when there is none.
    Json Ghost(const Json& owner, const std::string& id) {
        // On this non-const value, [] gives null for a missing key, so an absent result and a null
        // one look the same.
        return Call("/Client/ExecuteCloudScript", GhostCall(owner, id))["FunctionResult"];
    }

    // The owner is an Entity as the login gives it. It needs both "Id" and "Type", because [] on a
    // const Json doesn't check that a key exists.
    static Json GhostCall(const Json& owner, const std::string& id) {
        return Script("GetGhostRun", {{"eId", owner["Id"]}, {"eTyp", owner["Type"]}, {"rId", id}});
    }

    Json Registration;
    std::string AccountId;
    // Public so that another player can pass it to Ghost as the owner.
    Json Entity;
    httplib::Headers Headers;

private:
    httplib::Client _http;
};

} // namespace QuillfenGames::Testing

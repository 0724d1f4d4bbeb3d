/*
 * Signs players in and reads and writes their data, display name and objects. Login finds or
 * creates a player by custom id and issues the tokens, and the other operations on a player start
 * from the holder of such a token. Where a request names an owner, CallerAsAccount or
 * CallerAsEntity refuses it unless that is the caller. Values go to shelves of the Documents
 * store, and writes answer with a version that Accounts counts up.
 */
#include "server/calls/Operations.h"

#include <fmt/chrono.h>

namespace QuillfenGames::Server::Operations {
namespace {

constexpr size_t MaxItemsPerCall = 64;

// The count is passed on as a time_t, so Moment has to count in seconds. A count of 0 gives
// "1970-01-01T00:00:00Z".
std::string TimeText(Moment moment) {
    return fmt::format("{:%FT%T}Z", fmt::gmtime(moment.time_since_epoch().count()));
}

} // namespace

Json LoginWithCustomID(const Call& call) {
    // Required on the wire, but this server is one title by whatever name.
    call.Body["TitleId"].Text();
    const std::string& customId = call.Body["CustomId"].Text();
    // Leaving CreateAccount out means no, so an unknown custom id is then refused and creates
    // nothing.
    const bool mayCreate = call.Body["CreateAccount"].IsGiven() && call.Body["CreateAccount"].Flag();

    const std::optional<Player> known = call.Store.Accounts.WithCustomId(customId);
    if (!known && !mayCreate)
        throw Refusal(AccountNotFound, "There is no such account.");
    const Player player = known ? *known : call.Store.Accounts.CreatePlayer(customId);

    // Both tokens belong to the same player but differ in kind. They are issued at call.Now, the
    // moment from which the stated expiration is reckoned too.
    return {{"PlayFabId", player.AccountId},
            {"SessionTicket", call.Store.Tokens.Issue(Tokens::Kind::SessionTicket, player.Key, call.Now)},
            {"NewlyCreated", !known},
            {"EntityToken",
             {{"EntityToken", call.Store.Tokens.Issue(Tokens::Kind::Entity, player.Key, call.Now)},
              {"TokenExpiration", TimeText(call.Now + Tokens::Lifetime)},
              {"Entity", EntityJson(player.EntityId)}}}};
}

Json GetTime(const Call& call) {
    return {{"Time", TimeText(call.Now)}};
}

Json GetUserData(const Call& call) {
    const Argument owner = call.Body["PlayFabId"];
    const auto stored = call.Store.Documents.All(owner.IsGiven() ? call.CallerAsAccount(owner) : call.Caller(),
                                                 Documents::Shelf::UserData);
    // Made an object at once, because a default Json is null and would be sent as such when
    // nothing is found.
    Json data = Json::object();
    if (const Argument keys = call.Body["Keys"]; keys.IsGiven()) {
        // Keys that are not stored are skipped, so the answer can hold fewer than were asked for.
        // Without Keys, the whole shelf is returned.
        for (const Argument& key : keys.Elements(0, MaxItemsPerCall)) {
            if (const auto found = stored.find(key.Text()); found != stored.end())
                data[found->first]["Value"] = found->second;
        }
    } else {
        for (const auto& [key, value] : stored)
            data[key]["Value"] = value;
    }
    return {{"Data", std::move(data)}};
}

Json UpdateUserData(const Call& call) {
    const Argument owner = call.Body["PlayFabId"];
    const Player player = owner.IsGiven() ? call.CallerAsAccount(owner) : call.Caller();
    for (const auto& [key, value] : call.Body["Data"].Members(MaxItemsPerCall))
        call.Store.Documents.Put(player, Documents::Shelf::UserData, key, value.Text(0, MaxBodySize));
    // Counted once for the call, however many members it wrote.
    return {{"DataVersion", call.Store.Accounts.NextDataVersion(player)}};
}

Json SetDisplayName(const Call& call) {
    const Player player = call.CallerAsEntity(EntityIdOf(call.Body["Entity"]));
    call.Store.Accounts.SetDisplayName(player, call.Body["DisplayName"].PlayerName());
    return {{"VersionNumber", call.Store.Accounts.NextProfileVersion(player)}};
}

Json SetObjects(const Call& call) {
    const Player player = call.CallerAsEntity(EntityIdOf(call.Body["Entity"]));
    // Each DataObject is kept as its JSON text, whatever its type, and one that is absent is
    // stored as "null".
    for (const Argument& object : call.Body["Objects"].Elements(1, MaxItemsPerCall))
        call.Store.Documents.Put(player, Documents::Shelf::Objects, object["ObjectName"].Text(),
                                 object["DataObject"].Value().dump());
    return {{"ProfileVersion", call.Store.Accounts.NextProfileVersion(player)}};
}

} // namespace QuillfenGames::Server::Operations

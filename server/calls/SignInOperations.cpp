/*
 * Registers devices and keeps the player name of each, with the device's key as the link between
 * calls. Register turns an identifier into that key and issues a Bearer token for it, and the name
 * operations find the device again through call.Holder.
 */
#include "server/Secrets.h"
#include "server/calls/Operations.h"

namespace QuillfenGames::Server::Operations {

Json Register(const Call& call) {
    const std::string& identifier = call.Body["deviceIdentifier"].Text();
    const int64_t device = call.Store.Accounts.RegisterDevice(identifier);
    return {{"message", "Registered."},
            // Derived rather than drawn, so that it can be given out again without being stored.
            {"playfabCustomId", Secrets::Hash("custom id:" + identifier)},
            {"token", call.Store.Tokens.Issue(Tokens::Kind::Bearer, device, call.Now)},
            {"playerName", call.Store.Accounts.NameOfDevice(device)}};
}

Json GetName(const Call& call) {
    return {{"playerName", call.Store.Accounts.NameOfDevice(call.Holder)}};
}

// Answers through GetName, so the reply is the name read back from the store.
Json SetName(const Call& call) {
    call.Store.Accounts.SetNameOfDevice(call.Holder, call.Body["playerName"].PlayerName());
    return GetName(call);
}

} // namespace QuillfenGames::Server::Operations

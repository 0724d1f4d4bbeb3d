/*
 * Describes the JSON bodies exchanged with the custom server. Each record lists its members once,
 * in Members, and the quoted strings there are the keys on the wire: a C++ member may be renamed
 * freely, a key only together with the server.
 */
#pragma once

#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {

struct RegisterRequest {
    std::string deviceIdentifier;

    void Members(JsonFields& fields) { fields("deviceIdentifier", deviceIdentifier); }
};

struct AuthResponse {
    std::string playfabCustomId;
    std::string token;
    std::string playerName;

    void Members(JsonFields& fields) {
        fields("playfabCustomId", playfabCustomId);
        fields("token", token);
        fields("playerName", playerName);
    }
};

struct PlayerNameResponse {
    std::string playerName;

    void Members(JsonFields& fields) { fields("playerName", playerName); }
};

using PlayerNameRequest = PlayerNameResponse;

struct ErrorResponse {
    std::string message;

    void Members(JsonFields& fields) { fields("message", message); }
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/storage/Json.h"

namespace QuillfenGames {

/// A player who has logged in.
struct PlayFabAuthenticationContext {
    std::string PlayFabId;
    std::string EntityId;
    std::string EntityType;
    // Secrets: never log them.
    std::string SessionTicket;
    std::string EntityToken;
};

namespace PlayFab {

/// The backend takes a null context for nobody, and turns the call down.
using Context = std::shared_ptr<const PlayFabAuthenticationContext>;

struct EntityKey {
    std::string Id;
    std::string Type;

    void Members(JsonFields& fields) {
        fields("Id", Id);
        fields("Type", Type);
    }
};

inline EntityKey EntityOf(const Context& context) {
    return context ? EntityKey{context->EntityId, context->EntityType} : EntityKey{};
}

/// A result of which nothing is read.
struct Nothing {
    void Members(JsonFields&) {}
};

struct LoginResult {
    std::string PlayFabId;
    std::shared_ptr<PlayFabAuthenticationContext> AuthenticationContext;
};

struct TimeResult {
    std::string Time;

    void Members(JsonFields& fields) { fields("Time", Time); }
};

struct UserDataResult {
    struct Record {
        std::string Value;

        void Members(JsonFields& fields) { fields("Value", Value); }
    };
    std::map<std::string, Record> Data;

    void Members(JsonFields& fields) { fields("Data", Data); }
};

struct FunctionOutcome {
    /// None unless the function returned a text.
    std::optional<std::string> FunctionResult;
};

struct ProfileResult {
    int Version = 0;

    void Members(JsonFields& fields) { fields("VersionNumber", Version); }
};

struct NamedObject {
    std::string ObjectName;
    std::string DataObject;

    void Members(JsonFields& fields) {
        fields("ObjectName", ObjectName);
        fields("DataObject", DataObject);
    }
};

/// A member that is not of its form is left empty, or 0.
struct Ranking {
    /// 1 is the best.
    int Rank = 0;
    std::string DisplayName;
    EntityKey Entity;
    std::string Metadata;
    /// Empty if they did not come as a list of texts.
    std::vector<std::string> Scores;

    void Members(JsonFields& fields);
};

struct LeaderboardResult {
    std::vector<Ranking> Rankings;

    void Members(JsonFields& fields) { fields("Rankings", Rankings); }
};

struct LeaderboardEntry {
    std::string EntityId;
    std::vector<std::string> Scores;
    std::string Metadata;

    void Members(JsonFields& fields) {
        fields("EntityId", EntityId);
        fields("Scores", Scores);
        fields("Metadata", Metadata);
    }
};

} // namespace PlayFab

} // namespace QuillfenGames

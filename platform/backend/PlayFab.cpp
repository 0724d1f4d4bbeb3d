/*
 * Turns the backend's operations into JSON POST requests and their answers into typed values or
 * errors. An operation gathers its members in a Body and hands it to Post, which picks the token
 * header from the path and sends the request. Interpret then decides from the HTTP status and the
 * envelope around the data whether the call succeeded. Leaderboard lists are also cut to size by a
 * function from Keeping, in the same step that reads them. A login comes first: the context that
 * it returns holds the tokens and the entity that later operations send.
 */
#include "platform/backend/PlayFab.h"

#include "platform/content/Content.h"
#include "platform/net/Http.h"
#include "platform/text/Utf8.h"

namespace QuillfenGames::PlayFab {
namespace {

/// A request's members, written as they are added.
class Body {
public:
    // The value becomes text at once, so it need not outlive the call. The name is written
    // unescaped and must need no JSON escaping. With("PageSize", 10) and then
    // With("StartingPosition", 1) give {"PageSize":10,"StartingPosition":1}.
    template <class T>
    Body& With(std::string_view name, const T& value) {
        _members += fmt::format("{}\"{}\":{}", _members.empty() ? "" : ",", name, Json::ToText(value));
        return *this;
    }

    // Without members this is {}, still a valid JSON object, which GetTime sends.
    std::string Text() const { return "{" + _members + "}"; }

private:
    std::string _members;
};

template <class Result>
struct Envelope {
    // Optional, like the error code, so that Interpret can tell a missing member from one with a
    // default value.
    std::optional<Result> Data;
    std::optional<PlayFabErrorCode> ErrorCode;
    std::string ErrorMessage;

    void Members(JsonFields& fields) {
        fields("data", Data);
        fields("errorCode", ErrorCode);
        fields("errorMessage", ErrorMessage);
    }
};

struct LoginData {
    struct Token {
        std::string EntityToken;
        EntityKey Entity;

        void Members(JsonFields& fields) {
            fields("EntityToken", EntityToken);
            fields("Entity", Entity);
        }
    };
    std::string PlayFabId;
    std::string SessionTicket;
    Token EntityToken;

    void Members(JsonFields& fields) {
        fields("PlayFabId", PlayFabId);
        fields("SessionTicket", SessionTicket);
        fields("EntityToken", EntityToken);
        // Has to follow the reads above. The exception leaves Interpret with an empty envelope, so
        // a login that lacks a token or an id ends as a ConnectionError, not as a context that
        // later calls cannot use.
        if (PlayFabId.empty() || SessionTicket.empty() || EntityToken.EntityToken.empty() ||
            EntityToken.Entity.Id.empty())
            throw JsonError("The login is incomplete.");
    }
};

/// For a member whose form is another party's choice, and which should not spoil the rest of the answer.
template <class T>
void ReadIfItFits(JsonFields& fields, std::string_view name, T& value) {
    try {
        fields(name, value);
    } catch (const JsonError&) {
        // A read that fails halfway may have left part of a value, so it is reset to its default.
        value = {};
    }
}

struct FunctionData {
    struct Failure {
        std::string Message;

        void Members(JsonFields& fields) { fields("Message", Message); }
    };
    // A result that is not text becomes empty without failing the call. Error is read strictly
    // instead: one that is malformed makes the whole answer unreadable.
    std::optional<std::string> FunctionResult;
    std::optional<Failure> Error;

    void Members(JsonFields& fields) {
        ReadIfItFits(fields, "FunctionResult", FunctionResult);
        fields("Error", Error);
    }
};

template <class Result>
PlayFabAnswer<Result> Interpret(const HttpResponse& response, const std::string& path) {
    Envelope<Result> envelope;
    try {
        envelope = Json::FromText<Envelope<Result>>(response.Body).value_or(envelope);
    } catch (const JsonError&) {
        // Counts as no answer. The parser's message is dropped, since it quotes a body that may hold tokens.
    }
    // Both conditions count. Data under another status is ignored, and a 200 without data falls
    // through to the errors below, even for operations whose result is Nothing.
    if (response.Status == 200 && envelope.Data)
        return {.Value = std::move(*envelope.Data)};
    // The backend's own code goes before ConnectionError, which is left for answers that carry
    // neither usable data nor a code. A 200 with an unreadable body thus gives ConnectionError
    // with status 200.
    if (envelope.ErrorCode)
        return {PlayFabError{*envelope.ErrorCode, response.Status, envelope.ErrorMessage, path}};
    return {PlayFabError{PlayFabErrorCode::ConnectionError, response.Status,
                         response.Error.empty() ? "The answer could not be read." : response.Error, path}};
}

/// `trim` drops from the result what was not asked for.
template <class Result>
Call<Result> Post(std::string path, Context context, Body body, std::function<void(Result&)> trim = {}) {
    // Holds its own copies of the path and of trim, since the request carries it to another
    // thread.
    const auto read = [path, trim](const HttpResponse& response) {
        PlayFabAnswer<Result> answer = Interpret<Result>(response, path);
        // Runs after a failure too, on a default value, so a trim function must accept an empty
        // result.
        if (trim)
            trim(answer.Value);
        return answer;
    };
    // An answer of 4 MiB takes a tenth of a second or more to read, and a few milliseconds to let go of: the
    // network's thread does both.
    HttpRequest request{.Method = "POST",
                        .Url = BuildSettings::Text("backendUrl") + path,
                        .Headers = {{"Content-Type", "application/json"}},
                        .Body = body.Text(),
                        .Reader = [read](const HttpResponse& response) -> std::any { return read(response); }};
    // Client paths take the session ticket and other paths the entity token. A null context, as at
    // login, sends neither.
    if (context && path.starts_with("/Client/"))
        request.Headers.emplace_back("X-Authorization", context->SessionTicket);
    else if (context)
        request.Headers.emplace_back("X-EntityToken", context->EntityToken);
    HttpResponse response = co_await Http::Send(std::move(request));
    // The pointer form of any_cast gives null, where the other form would throw, if Read is empty
    // or holds another type. The response is then interpreted here, so that the caller still gets
    // a value or an error.
    if (auto* answer = std::any_cast<PlayFabAnswer<Result>>(&response.Read))
        co_return std::move(*answer);
    co_return read(response);
}

/// A broken or hostile backend may send far more rows than were asked for, as many as the network lets through. Only
/// `count` are kept: the first, or with the entity's own row among them those around it, centred as the backend
/// centres them, with the odd one out above.
std::function<void(LeaderboardResult&)> Keeping(int count, std::string aroundEntityId = "") {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge number
    // and keep every row.
    return [rows = static_cast<size_t>(std::max(count, 0)), aroundEntityId](LeaderboardResult& result) {
        std::vector<Ranking>& rankings = result.Rankings;
        if (rankings.size() <= rows)
            return;
        size_t first = 0;
        // An empty id is not searched for, as it could match a row whose own id is empty.
        const auto own = aroundEntityId.empty() ? rankings.end()
                                                : std::ranges::find(rankings, aroundEntityId, [](const Ranking& row) {
                                                      return std::string_view(row.Entity.Id);
                                                  });
        if (own != rankings.end()) {
            const auto above = static_cast<size_t>(own - rankings.begin());
            // Of 10 rows with 5 to keep, an own row at index 6 gives first = 4 and keeps 4 to 8.
            // At index 9 the outer min holds first at 5, and at index 1 the inner one holds it at
            // 0: near an end the window shifts but stays full. With 4 to keep, index 6 keeps 4 to
            // 7, two above and one below.
            first = std::min(above - std::min(above, rows / 2), rankings.size() - rows);
        }
        // The tail goes first: erasing the front would shift the rows that first + rows counts
        // from.
        rankings.erase(rankings.begin() + static_cast<ptrdiff_t>(first + rows), rankings.end());
        rankings.erase(rankings.begin(), rankings.begin() + static_cast<ptrdiff_t>(first));
    };
}

} // namespace

// One odd row must not cost the whole list, which would count as a lost connection.
void Ranking::Members(JsonFields& fields) {
    ReadIfItFits(fields, "Rank", Rank);
    ReadIfItFits(fields, "DisplayName", DisplayName);
    // A display name has at most 25 UTF-16 units, so one that the backend took is whole at this length. A longer one
    // is cut here, before a row, the list of each category and every label that shows it hold a copy.
    constexpr size_t longestName = 32;
    DisplayName.resize(Utf8::FirstCharacters(DisplayName, longestName).size());
    // The resize alone would keep the memory of the long name.
    DisplayName.shrink_to_fit();
    ReadIfItFits(fields, "Entity", Entity);
    ReadIfItFits(fields, "Metadata", Metadata);
    ReadIfItFits(fields, "Scores", Scores);
}

Call<LoginResult> LoginWithCustomID(std::string customId, bool createAccount) {
    const auto [error, data] = co_await Post<LoginData>("/Client/LoginWithCustomID", nullptr,
                                                        Body()
                                                            .With("TitleId", BuildSettings::Text("titleId"))
                                                            .With("CustomId", customId)
                                                            .With("CreateAccount", createAccount));
    // After an error the data is only a default, so no context is made from it.
    if (error)
        co_return {error};
    const PlayFabAuthenticationContext context{.PlayFabId = data.PlayFabId,
                                               .EntityId = data.EntityToken.Entity.Id,
                                               .EntityType = data.EntityToken.Entity.Type,
                                               .SessionTicket = data.SessionTicket,
                                               .EntityToken = data.EntityToken.EntityToken};
    co_return {.Value = {data.PlayFabId, std::make_shared<PlayFabAuthenticationContext>(context)}};
}

Call<TimeResult> GetTime(Context context) {
    return Post<TimeResult>("/Client/GetTime", std::move(context), Body());
}

Call<UserDataResult> GetUserData(Context context) {
    // The context is copied, not moved: the body reads it in the same call, and the order in which
    // arguments are evaluated is not fixed.
    return Post<UserDataResult>("/Client/GetUserData", context,
                                Body().With("PlayFabId", context ? context->PlayFabId : ""));
}

Call<Nothing> UpdateUserData(Context context, JsonMap<std::string> data) {
    return Post<Nothing>("/Client/UpdateUserData", std::move(context), Body().With("Data", data));
}

Call<FunctionOutcome> ExecuteCloudScript(Context context, std::string functionName,
                                         JsonMap<std::string> functionParameter) {
    const std::string path = "/Client/ExecuteCloudScript";
    const auto [error, data] = co_await Post<FunctionData>(
        path, context, Body().With("FunctionName", functionName).With("FunctionParameter", functionParameter));
    // A script can fail although the request succeeded, hence the fixed status 200. If the request
    // itself failed, data.Error is empty and the line below passes that error on.
    if (data.Error)
        co_return {PlayFabError{PlayFabErrorCode::Unknown, 200, data.Error->Message, path}};
    co_return {error, {data.FunctionResult}};
}

Call<ProfileResult> SetDisplayName(Context context, std::string displayName) {
    return Post<ProfileResult>("/Profile/SetDisplayName", context,
                               Body().With("DisplayName", displayName).With("Entity", EntityOf(context)));
}

Call<Nothing> SetObjects(Context context, std::vector<NamedObject> objects) {
    return Post<Nothing>("/Object/SetObjects", context,
                         Body().With("Entity", EntityOf(context)).With("Objects", objects));
}

Call<LeaderboardResult> GetLeaderboard(Context context, std::string leaderboardName, int pageSize,
                                       int startingPosition) {
    // The page size is sent as it is, but a negative one keeps no rows.
    return Post<LeaderboardResult>("/Leaderboard/GetLeaderboard", std::move(context),
                                   Body()
                                       .With("LeaderboardName", leaderboardName)
                                       .With("PageSize", pageSize)
                                       .With("StartingPosition", startingPosition),
                                   Keeping(pageSize));
}

Call<LeaderboardResult> GetLeaderboardAroundEntity(Context context, std::string leaderboardName,
                                                   int maxSurroundingEntries) {
    // Read before the context is moved away below, and needed twice: in the body and to find the
    // own row.
    const EntityKey entity = EntityOf(context);
    return Post<LeaderboardResult>("/Leaderboard/GetLeaderboardAroundEntity", std::move(context),
                                   Body()
                                       .With("LeaderboardName", leaderboardName)
                                       .With("Entity", entity)
                                       .With("MaxSurroundingEntries", maxSurroundingEntries),
                                   Keeping(std::max(maxSurroundingEntries, 0) + 1, entity.Id));
}

Call<LeaderboardResult> GetFriendLeaderboardForEntity(Context context, std::string leaderboardName,
                                                      std::string externalFriendSources, int keptAround) {
    const EntityKey entity = EntityOf(context);
    // The body holds no row count, so the cut happens only here. With keptAround 3, 7 rows stay;
    // an own row second of 20 has one row above it and five below. Without an own row the first 7
    // stay.
    return Post<LeaderboardResult>("/Leaderboard/GetFriendLeaderboardForEntity", std::move(context),
                                   Body()
                                       .With("LeaderboardName", leaderboardName)
                                       .With("Entity", entity)
                                       .With("ExternalFriendSources", externalFriendSources),
                                   Keeping(2 * std::max(keptAround, 0) + 1, entity.Id));
}

Call<LeaderboardResult> GetLeaderboardForEntities(Context context, std::string leaderboardName,
                                                  std::vector<std::string> entityIds) {
    // One row for each id asked for, repeated ids included; an empty list keeps none.
    const auto asked = static_cast<int>(entityIds.size());
    return Post<LeaderboardResult>("/Leaderboard/GetLeaderboardForEntities", std::move(context),
                                   Body().With("LeaderboardName", leaderboardName).With("EntityIds", entityIds),
                                   Keeping(asked));
}

Call<Nothing> UpdateLeaderboardEntries(Context context, std::string leaderboardName,
                                       std::vector<LeaderboardEntry> entries) {
    return Post<Nothing>("/Leaderboard/UpdateLeaderboardEntries", std::move(context),
                         Body().With("LeaderboardName", leaderboardName).With("Entries", entries));
}

} // namespace QuillfenGames::PlayFab

/*
 * Logs the player in by two steps and carries name changes to both servers. Wake settles the
 * device identifier; Login sends it to the custom server, which answers with a custom id, a token
 * and perhaps a name, and the id then opens the PlayFab session. A name change needs both the
 * token and the PlayFab context, so it is refused before that. The requests run as coroutines that
 * pass their findings on through the members, and the outcome reaches the caller through a
 * callback.
 */
#include "online/accounts/CustomPlayerAccountManager.h"

#include "online/accounts/AuthServerRecords.h"
#include "online/accounts/NameGenerator.h"
#include "platform/backend/PlayFab.h"
#include "platform/host/DeviceIdentifier.h"
#include "platform/net/Http.h"
#include "platform/storage/Cryptography.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/Utf8.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// Appended to the base URL as they stand, so the leading slash belongs here and the setting should
// end without one.
constexpr const char* RegisterPath = "/api/auth/register";
constexpr const char* NamePath = "/api/player/name";

constexpr const char* InvalidFormat = "Invalid response format from server.";
constexpr const char* Unparsable = "Failed to parse server response.";

// The refusal in CheckNameChange spells these limits out, so its text has to change with them.
constexpr size_t MinNameLength = 3;
constexpr size_t MaxNameLength = 25;

// Not a coroutine itself: the views are used up before it returns, so they need not outlive the
// call. An empty body or token leaves out its header, which is how registering goes out without
// authorization. Only the URL is logged, as the headers and the body may hold secrets.
HttpTransfer Send(std::string_view announcement, std::string method, std::string_view path, const std::string& token,
                  std::string body = {}) {
    HttpRequest request{.Method = std::move(method),
                        .Url = CustomPlayerAccountManager::CustomServerBaseUrl() + std::string(path),
                        .Headers = {{"Accept", "application/json"}},
                        .Body = std::move(body)};
    if (!request.Body.empty())
        request.Headers.emplace_back("Content-Type", "application/json");
    if (!token.empty())
        request.Headers.emplace_back("Authorization", "Bearer " + token);
    Log::Info("{}: {}", announcement, request.Url);
    return Http::Send(std::move(request));
}

// A body that is not JSON, such as an HTML error page, gives an empty text, and so does one
// without a message. Parsing must not throw here, since this already runs while a failure is
// handled.
std::string MessageIn(const std::string& body) {
    try {
        return Json::FromText<ErrorResponse>(body).value_or(ErrorResponse()).message;
    } catch (const JsonError&) {
        return {};
    }
}

// Prefers the server's own message; without one it logs the transport error and, if there is a
// body, an excerpt of it.
void LogFailure(std::string_view what, const HttpResponse& response) {
    if (const std::string message = MessageIn(response.Body); !message.empty())
        Log::Error("Custom server error: {} (HTTP {})", Log::Excerpt(message), response.Status);
    else
        Log::Error("Custom server {} FAILED (HTTP {}): {}{}", what, response.Status, response.Error,
                   response.Body.empty() ? "" : "\nResponse: " + Log::Excerpt(response.Body));
}

Result FailureOf(const PlayFabError& error) {
    return {false, fmt::format("PlayFab Error: {} (Code: {})", error.ErrorMessage, error.CodeName())};
}

/// A name that the sign-in server sent, cut to as many characters as a name may have: the server takes no longer one,
/// and a hostile server's megabytes would otherwise be kept, sent on to the backend and laid out wherever it shows.
std::string NameFrom(std::string_view sent) {
    return std::string(Utf8::FirstCharacters(sent, MaxNameLength));
}

std::string ReasonOf(const Result& result) {
    return result.ErrorMessage.empty() ? "Unknown" : Log::Excerpt(result.ErrorMessage);
}

} // namespace

const std::string& CustomPlayerAccountManager::CustomServerBaseUrl() {
    return BuildSettings::Text("serverUrl");
}

void CustomPlayerAccountManager::Initialize() {
    // The stored identifier goes before the platform's, so that the server keeps seeing the same
    // device even if the platform later reports another.
    if (KeyValueStore::HasKey(DeviceIdPrefKey)) {
        _deviceIdentifier = KeyValueStore::GetString(DeviceIdPrefKey);
        Log::Info("Using the stored device identifier.");
    } else {
        _deviceIdentifier = UniqueDeviceIdentifier();
        KeyValueStore::SetString(DeviceIdPrefKey, _deviceIdentifier);
        KeyValueStore::Save();
        Log::Info("Stored a new device identifier.");
    }
    // Checks a stored value as well as a fresh one. The GUID replaces it in memory only, so the
    // next start draws a new one and counts as a new device to the server.
    if (_deviceIdentifier.empty() || _deviceIdentifier == "n/a") {
        Log::Error("Device Identifier is invalid or unsupported! Using a temporary GUID.");
        _deviceIdentifier = Cryptography::NewGuid();
    }
    Log::Info("CustomPlayerAccountManager Initialized.");
}

// The identifier is missing only if this is called before Initialize, which never leaves it empty.
// In that case the callback runs at once, before Login returns.
void CustomPlayerAccountManager::Login(LoginCallback callback) {
    if (_deviceIdentifier.empty()) {
        Log::Error("Cannot login without a valid device identifier.");
        return callback({false, "Missing device identifier"}, nullptr);
    }
    Routines::Start(PerformLoginSequence(std::move(callback)));
}

// The callback is taken by value, because the coroutine goes on after Login has returned. It is
// called once: here if registering fails, otherwise by LoginToPlayFab.
Routine CustomPlayerAccountManager::PerformLoginSequence(LoginCallback callback) {
    Log::Info("Starting the login sequence.");
    if (const Result registration = co_await RegisterWithCustomServer(); !registration.Success) {
        Log::Error("Failed to register with custom server: {}", registration.ErrorMessage);
        co_return callback(registration, nullptr);
    }
    Log::Info("Registered with custom server. Player name: {}",
              _currentPlayerName.empty() ? "Not Set" : _currentPlayerName);
    co_await LoginToPlayFab(callback);
}

Task<Result> CustomPlayerAccountManager::RegisterWithCustomServer() {
    const HttpResponse response = co_await Send("Sending request to custom server", "POST", RegisterPath, "",
                                                Json::ToText(RegisterRequest{_deviceIdentifier}));
    if (!response.Succeeded()) {
        LogFailure("request", response);
        co_return {false, fmt::format("Failed to connect to auth server ({}).", response.Status)};
    }
    Log::Info("Custom server request SUCCESS (HTTP {}).", response.Status);

    std::optional<AuthResponse> answer;
    try {
        answer = Json::FromText<AuthResponse>(response.Body);
    } catch (const JsonError& error) {
        // The body of this answer holds the custom id and the token, so the error is logged
        // without the text it quotes, and the success above without the body.
        Log::Error("Failed to parse JSON response: {}", error.WithoutQuotation());
        co_return {false, Unparsable};
    }
    // The id and the token are both needed later, so an answer that lacks either is refused. An
    // empty name is allowed: it means that the player has none yet.
    if (!answer || answer->playfabCustomId.empty() || answer->token.empty()) {
        Log::Error("Custom server response format error.");
        co_return {false, InvalidFormat};
    }
    // Nothing is stored until the whole answer has passed, so a failed attempt leaves the values
    // of an earlier login as they were.
    _playfabCustomId = answer->playfabCustomId;
    _sessionJwtToken = answer->token;
    _currentPlayerName = NameFrom(answer->playerName);
    co_return {true, ""};
}

Routine CustomPlayerAccountManager::LoginToPlayFab(LoginCallback callback) {
    if (_playfabCustomId.empty()) {
        Log::Error("PlayFab Login cancelled: Missing PlayFab Custom ID.");
        co_return callback({false, "Internal error: Missing Custom ID"}, nullptr);
    }
    Log::Info("Attempting PlayFab login with the custom id.");
    const auto [error, login] = co_await PlayFab::LoginWithCustomID(_playfabCustomId, true);
    if (error) {
        Log::Error("PlayFab Login FAILED: {}", error->Report());
        co_return callback(FailureOf(*error), nullptr);
    }
    Log::Info("PlayFab Login SUCCESS! PlayFab ID: {}", login.PlayFabId);
    // Has to be stored before a first name is set, since CheckNameChange refuses a name without
    // it.
    _playFabAuthenticationContext = login.AuthenticationContext;

    if (_currentPlayerName.empty())
        co_await InitializePlayerName();
    // Comes after the name, so that a caller who asks for PlayerName in this callback already gets
    // the generated one.
    callback({true, ""}, login.AuthenticationContext);
}

// The login stands even if the name could not be set.
Routine CustomPlayerAccountManager::InitializePlayerName() {
    // The callback writes to this local by reference. That works because the wait below keeps the
    // coroutine, and so the local, alive until the answer is in. If the name is refused at once,
    // the flag is already set when the wait begins.
    bool answered = false;
    SetPlayerName(NameGenerator::Generate(), {this, [&](const Result&, const std::string&) { answered = true; }});
    co_await Until([&] { return answered; });
}

// Answers from memory without asking a server, and reports success even when no name is known; the
// default then stands in for it.
void CustomPlayerAccountManager::PlayerName(PlayerNameCallBack callback) {
    if (_currentPlayerName.empty())
        Log::Warning("PlayerName called but cached name is empty. Was Login successful? Is the name set?");
    callback({true, ""}, _currentPlayerName.empty() ? DEFAULT_PLAYER_NAME : _currentPlayerName);
}

// A name that fails the check is answered before this returns; any other is answered later, when
// the servers have replied.
void CustomPlayerAccountManager::SetPlayerName(std::string newName, SetPlayerNameCallback callback) {
    if (const Result check = CheckNameChange(newName); !check.Success)
        return callback(check, "");
    Routines::Start(PerformSetNameSequence(std::move(newName), std::move(callback)));
}

// The login is checked before the name, so a player who is not logged in hears of that first,
// whatever was typed. Both parts are needed, as the token serves the custom server and the context
// serves PlayFab.
Result CustomPlayerAccountManager::CheckNameChange(const std::string& newName) const {
    if (_sessionJwtToken.empty()) {
        Log::Error("Cannot set player name: Not logged in (missing JWT token).");
        return {false, "Not logged in."};
    }
    if (!_playFabAuthenticationContext) {
        Log::Error("Cannot set player name: Not logged into PlayFab.");
        return {false, "Not logged into PlayFab."};
    }
    if (Utf8::IsBlank(newName)) {
        Log::Error("Cannot set player name: New name is empty or whitespace.");
        return {false, "Invalid name provided."};
    }
    // Counts UTF-16 units, not bytes or visible characters. An accented letter of two UTF-8 bytes
    // may count as one, while an emoji outside the basic plane counts as two: 12 of those make 24
    // and pass, 13 make 26 and are refused.
    if (const size_t length = Utf8::Utf16Length(newName); length < MinNameLength || length > MaxNameLength)
        return {false, "Name must be between 3 and 25 characters."};
    return {true, ""};
}

// The custom server goes first because its answer decides. If it refuses, neither PlayFab nor the
// cached name is touched, so all three keep the old name.
Routine CustomPlayerAccountManager::PerformSetNameSequence(std::string newName, SetPlayerNameCallback callback) {
    if (const Result server = co_await UpdateNameOnCustomServer(newName); !server.Success) {
        Log::Error("Failed to update name on custom server. Aborting PlayFab update. Reason: {}", ReasonOf(server));
        co_return callback(server, "");
    }
    Log::Info("Successfully updated name on custom server to: {}. Now updating PlayFab profile.", newName);
    // Cached before PlayFab is asked, since the name is valid from here on even if the next step
    // fails.
    _currentPlayerName = newName;

    if (const Result profile = co_await UpdateNameOnPlayFab(newName); profile.Success)
        Log::Info("Successfully updated PlayFab display name to: {}.", newName);
    else
        Log::Warning("Successfully updated name on custom server, but FAILED to update PlayFab display name. Reason: "
                     "{}. The names might be temporarily out of sync.",
                     ReasonOf(profile));
    // Reached after a PlayFab failure too, which is only logged: the caller is told that the new
    // name holds.
    callback({true, ""}, newName);
}

// Takes the name by value so that the coroutine has its own text across the wait.
Task<Result> CustomPlayerAccountManager::UpdateNameOnCustomServer(std::string newName) {
    const HttpResponse response = co_await Send("Sending request to update name on custom server", "PUT", NamePath,
                                                _sessionJwtToken, Json::ToText(PlayerNameRequest{newName}));
    if (!response.Succeeded()) {
        LogFailure("name update", response);
        co_return {false, fmt::format("Failed to update name on server ({}).", response.Status)};
    }
    Log::Info("Custom server name update SUCCESS (HTTP {}): {}", response.Status, Log::Excerpt(response.Body));
    co_return {true, ""};
}

Task<Result> CustomPlayerAccountManager::UpdateNameOnPlayFab(std::string newName) {
    if (!_playFabAuthenticationContext)
        co_return {false, "PlayFab Authentication Context is missing."};
    Log::Info("Attempting to set PlayFab display name to: {}", newName);
    const auto [error, profile] = co_await PlayFab::SetDisplayName(_playFabAuthenticationContext, newName);
    // The caller's warning gives the reason.
    if (error)
        co_return FailureOf(*error);
    Log::Info("PlayFab SetDisplayName SUCCESS. Version: {}", profile.Version);
    co_return {true, ""};
}

// Asks the server instead of the cache and then renews the cache, so later PlayerName calls give
// this answer. The failure paths return before that and leave the cached name alone.
Routine CustomPlayerAccountManager::FetchPlayerNameFromServer(PlayerNameCallBack callback) {
    const HttpResponse response =
        co_await Send("Sending request to fetch name from custom server", "GET", NamePath, _sessionJwtToken);
    if (!response.Succeeded()) {
        LogFailure("get name", response);
        co_return callback({false, fmt::format("Failed to get name from server ({}).", response.Status)}, "");
    }
    Log::Info("Custom server get name SUCCESS (HTTP {}): {}", response.Status, Log::Excerpt(response.Body));

    std::optional<PlayerNameResponse> answer;
    try {
        answer = Json::FromText<PlayerNameResponse>(response.Body);
    } catch (const JsonError& error) {
        Log::Error("Failed to parse JSON get name response: {}\nPayload: {}", Log::Excerpt(error.what()),
                   Log::Excerpt(response.Body));
        co_return callback({false, Unparsable}, "");
    }
    if (!answer) {
        Log::Error("Custom server get name response format error. Payload: {}", Log::Excerpt(response.Body));
        co_return callback({false, InvalidFormat}, "");
    }
    _currentPlayerName = NameFrom(answer->playerName);
    // Passes an empty name on as it is, where PlayerName would give the default.
    callback({true, ""}, _currentPlayerName);
}

} // namespace QuillfenGames::VeltrimPlok

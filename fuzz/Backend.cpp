// The backend's answers, as they arrive over the network, and what the game reads out of them.
#include "fuzz/Fuzzing.h"
#include "online/accounts/AuthServerRecords.h"
#include "online/api/PlayFabUtils.h"
#include "platform/backend/PlayFab.h"
#include "platform/net/Http.h"
#include "platform/routines/Routines.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

namespace {

/// Answers every request at once with the fuzzer's status and body.
class Answering final : public HttpTransport {
public:
    // Set by the entry point before a call is made; each request gets a copy of it.
    HttpResponse Answer;

    // The request's content is ignored. The id is kept because it ties the answer to its request.
    void Begin(uint64_t id, HttpRequest) override { _ended.emplace_back(id, Answer); }
    // Empties the queue as it hands it over, so no answer is delivered twice.
    std::vector<Ended> TakeEnded() override { return std::exchange(_ended, {}); }

private:
    std::vector<Ended> _ended;
};

// Network holds a pointer to Transport, so Transport must stay declared above it: it is then built
// earlier and destroyed later.
struct Systems {
    Answering Transport;
    Routines Scheduler;
    Http Network{&Transport};
};

// Built on first use and shared by all inputs of the process.
Systems& Running() {
    static Systems systems;
    return systems;
}

// A login reported without an error must carry a context with its ticket, token and entity id all
// filled.
void Inspect(const PlayFab::LoginResult& login) {
    const auto& context = login.AuthenticationContext;
    if (!context || context->SessionTicket.empty() || context->EntityToken.empty() || context->EntityId.empty())
        Fuzzing::Broken("A login that succeeded holds no whole context.");
}

void Inspect(const PlayFab::LeaderboardResult& leaderboard) {
    for (const PlayFab::Ranking& row : leaderboard.Rankings) {
        // Each category has its own try, so a score text that one rejects is still read for the
        // others. An exception of another type escapes and ends the run as a finding.
        for (const HighscoreCategory category : AllHighscoreCategories) {
            try {
                PlayFabUtils::GetHighscoreEntryValues(row.Scores, category);
            } catch (const std::invalid_argument&) {
            }
        }
        try {
            PlayFabUtils::LeaderboardNameToId(row.Metadata);
        } catch (const std::exception&) {
        }
    }
}

// Takes the results that need no further look. An overload for another result type must stand
// above Await, or the template there will not find it.
template <class T>
void Inspect(const T&) {}

// The call is taken by value so that it lives in the coroutine's own frame while it waits.
template <class T>
Routine Await(PlayFab::Call<T> call, bool& answered) {
    const PlayFabAnswer<T> answer = co_await std::move(call);
    if (!answer.Error)
        Inspect(answer.Value);
    // Set for errors too, since a call that fails has still been answered.
    answered = true;
}

template <class T>
void Exchange(PlayFab::Call<T> call) {
    bool answered = false;
    Routines::Start(Await(std::move(call), answered));
    // Each round delivers what the transport has queued and then resumes the waiting routines. A
    // call still open after three rounds counts as never answered.
    for (int frame = 0; frame < 3 && !answered; ++frame) {
        Running().Network.DeliverAnswers();
        Running().Scheduler.Resume();
    }
    if (!answered)
        Fuzzing::Broken("A call to the backend was never answered.");
}

const auto Player = std::make_shared<const PlayFabAuthenticationContext>(
    PlayFabAuthenticationContext{"A1", "E1", "title_player_account", "ticket", "token"});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    // The first byte picks the call, the second the status and error, and the rest is the body,
    // which may be empty.
    if (size < 2)
        return 0;
    constexpr int statuses[] = {200, 400, 401, 403, 404, 408, 429, 500, 503, 504, 0};
    // The status comes from the remainder and the error from the top bit, so they can disagree:
    // 0x84 is 132, 132 % 11 is 0, and the answer has status 200 together with "Timeout".
    Running().Transport.Answer = {.Status = statuses[data[1] % std::size(statuses)],
                                  .Body = std::string(Fuzzing::Bytes(data + 2, size - 2)),
                                  .Error = data[1] & 0x80 ? "Timeout" : ""};
    const std::string& body = Running().Transport.Answer.Body;

    // Remainders 0 to 9 go through the network layer with the answer set above; 10 and 11 parse
    // the body directly.
    switch (data[0] % 12) {
    case 0: Exchange(PlayFab::LoginWithCustomID("device", true)); break;
    case 1: Exchange(PlayFab::GetTime(Player)); break;
    case 2: Exchange(PlayFab::GetUserData(Player)); break;
    case 3: Exchange(PlayFab::UpdateUserData(Player, {{"HIGHSCORE_CACHE", "{}"}})); break;
    case 4: Exchange(PlayFab::ExecuteCloudScript(Player, "GetGhostRun", {{"rId", "1"}})); break;
    case 5: Exchange(PlayFab::SetDisplayName(Player, "Ada")); break;
    case 6: Exchange(PlayFab::SetObjects(Player, {{"PlayFabId", "A1"}})); break;
    case 7: Exchange(PlayFab::GetLeaderboard(Player, "VP1-Time", 10)); break;
    case 8: Exchange(PlayFab::GetLeaderboardAroundEntity(Player, "VP1-Steps", 9)); break;
    case 9: Exchange(PlayFab::GetLeaderboardForEntities(Player, "VP1-Time100", {"E1"})); break;
    // The sign-in server's answers.
    case 10:
        // Malformed text is expected to end in a JsonError; anything else that is thrown reaches
        // the fuzzer.
        try {
            Json::FromText<AuthResponse>(body);
            Json::FromText<ErrorResponse>(body);
        } catch (const JsonError&) {
        }
        break;
    default: try { Json::FromText<PlayerNameResponse>(body);
        } catch (const JsonError&) {
        }
        break;
    }
    return 0;
}

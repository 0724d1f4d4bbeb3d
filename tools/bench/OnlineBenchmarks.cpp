#include "core/api/ServiceLocator.h"
#include "online/api/PlayFabManager.h"
#include "platform/backend/PlayFabRecords.h"
#include "platform/net/CurlTransport.h"
#include "platform/storage/Files.h"
#include "runs/api/IHighscoreController.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"
#include "tools/bench/Measures.h"
#include "tools/harness/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <regex>

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr int LevelId = 7;
constexpr size_t LargestAnswer = 4 << 20;

/// As many rows as the network lets through, ranked from 1, with the player's own at rank 40,000.
std::string HugeRankings(const std::string& ownEntityId) {
    std::string rows;
    for (int rank = 1; rows.size() + 200 < LargestAnswer; ++rank) {
        const std::string entity = rank == 40'000 ? ownEntityId : fmt::format("e{}", rank);
        rows += fmt::format(R"({}{{"Rank":{},"Scores":["{}","20","0"],"Entity":{{"Id":"{}"}}}})", rank == 1 ? "" : ",",
                            rank, 1000 + rank, entity);
    }
    return R"({"code":200,"status":"OK","data":{"Rankings":[)" + rows + "]}}";
}

/// A backend on the loopback address that answers the leaderboard reads with the rankings given to it, if any, and
/// hands every other call on to the real server.
class ForgingBackend {
public:
    explicit ForgingBackend(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {
        _http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (const std::string rankings = Rankings();
                request.path.starts_with("/Leaderboard/Get") && !rankings.empty())
                return response.set_content(rankings, "application/json");
            httplib::Client server(_serverUrl);
            httplib::Headers headers;
            for (const char* name : {"X-Authorization", "X-EntityToken"}) {
                if (request.has_header(name))
                    headers.emplace(name, request.get_header_value(name));
            }
            if (const httplib::Result answer = server.Post(request.path, headers, request.body, "application/json")) {
                response.status = answer->status;
                response.set_content(answer->body, "application/json");
            } else {
                response.status = 502;
            }
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _listening = std::thread([this] { _http.listen_after_bind(); });
        // Stopping has no effect before then.
        while (!_http.is_running())
            std::this_thread::yield();
    }
    ~ForgingBackend() {
        _http.stop();
        _listening.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

    void SetRankings(std::string rankings) {
        const std::lock_guard lock(_mutex);
        _rankings = std::move(rankings);
    }

private:
    std::string Rankings() {
        const std::lock_guard lock(_mutex);
        return _rankings;
    }

    std::string _serverUrl;
    httplib::Server _http;
    int _port = 0;
    std::thread _listening;
    std::mutex _mutex;
    std::string _rankings;
};

/// The real network. While the game starts, each frame waits for the answers under way, as the stepped clock would
/// otherwise run out the start-up's time before the login has come back.
class Network final : public HttpTransport {
public:
    void Begin(uint64_t id, HttpRequest request) override {
        ++_underWay;
        _real.Begin(id, std::move(request));
    }

    std::vector<Ended> TakeEnded() override {
        std::vector<Ended> ended = _real.TakeEnded();
        for (; IsPatient && _underWay > static_cast<int>(ended.size());
             std::this_thread::sleep_for(std::chrono::microseconds(200)))
            std::ranges::move(_real.TakeEnded(), std::back_inserter(ended));
        _underWay -= static_cast<int>(ended.size());
        return ended;
    }

    bool IsPatient = true;

private:
    CurlTransport _real;
    int _underWay = 0;
};

/// One leaderboard list, built from its three reads, with the server's own answers (0) or with the largest answers
/// that a broken or hostile backend can send to each read (1). The longest frame from the request to the list counts.
void LeaderboardList(benchmark::State& state) {
    const bool huge = state.range(0) != 0;
    Testing::ServerProcess server;
    server.Start();
    for (int player = 0; player < 20; ++player)
        Testing::RemotePlayer(server.Url(), fmt::format("rival{}", player)).Submit("VP7-Time", 1000 + player, 20);
    ForgingBackend backend(server.Url());

    const Testing::TempFolder overlay;
    const std::string shipped = Files::Read(ExecutableFolder() / "data" / "settings.yaml");
    overlay.Write("settings.yaml",
                  std::regex_replace(std::regex_replace(shipped, std::regex(R"(serverUrl: .*)"),
                                                        fmt::format("serverUrl: \"{}\"", server.Url())),
                                     std::regex(R"(backendUrl: .*)"),
                                     fmt::format("backendUrl: \"{}\"", backend.Url())));
    Network network;
    HeadlessGame game(HeadlessGame::Landscape, overlay.Path(), SoundOutput::None, &network);
    if (!PlayFabManager::Instance()->Available())
        throw std::runtime_error("The game did not log in.");
    for (int frame = 0; frame < 60; ++frame)
        game.Frame();
    network.IsPatient = false;
    if (huge) {
        std::string rankings = HugeRankings(PlayFabManager::Instance()->AuthenticationContextPlayer()->EntityId);
        state.counters["answer_MiB"] = static_cast<double>(rankings.size()) / (1 << 20);
        backend.SetRankings(std::move(rankings));
    }

    std::vector<double> longest;
    size_t rows = 0, frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Service<IHighscoreController>().ResetCache();
        bool answered = false;
        const Tracked asking;
        const BenchClock::time_point start = BenchClock::now();
        Service<IHighscoreController>().GetHighscoreList(
            LevelId, HighscoreCategory::Time, {&asking, [&](const Result&, std::optional<LevelHighscores> list) {
                                                   answered = true;
                                                   rows = list ? list->Highscores.size() : 0;
                                               }});
        double worst = 0;
        while (!answered) {
            if (MillisecondsSince(start) > 60'000)
                throw std::runtime_error("The list did not come.");
            const BenchClock::time_point frameStart = BenchClock::now();
            game.Frame();
            worst = std::max(worst, MillisecondsSince(frameStart));
            ++frames;
            // Idle like a game that waits for its next frame, rather than take a core from the network's thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        longest.push_back(worst);
    }
    state.counters["worst_frame_ms"] = Spread::Of(longest).Max;
    // As many frames again without a request, for what this machine does anyway.
    double idle = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const BenchClock::time_point frameStart = BenchClock::now();
        game.Frame();
        idle = std::max(idle, MillisecondsSince(frameStart));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.counters["idle_worst_frame_ms"] = idle;
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(LeaderboardList)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillfenGames::VeltrimPlok

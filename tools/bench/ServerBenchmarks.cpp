#include "server/store/Store.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Siege.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <random>

namespace QuillfenGames::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Board = "VP1-Time";
constexpr int Rows = 100'000;
constexpr int Clients = 16;
constexpr int RequestsPerClient = 1000;

void Populate(const std::filesystem::path& file) {
    Server::Store store(file);
    auto transaction = store.Database.Begin();
    std::mt19937 random(1);
    for (int i = 0; i < Rows; ++i) {
        const Server::Player player = store.Accounts.CreatePlayer("custom" + std::to_string(i));
        store.Accounts.SetDisplayName(player, "Player" + std::to_string(i));
        store.Leaderboards.Submit(Board, player, {static_cast<int>(10'000 + random() % 80'000), 20, 0},
                                  "00000000-0000-0000-0000-000000000000");
    }
    transaction.commit();
}

/// The three reads behind one list, in turn, and as every tenth request a new best from far down the leaderboard.
std::vector<double> MillisecondsOfOneClient(const std::string& url, int client) {
    RemotePlayer player(url, "client" + std::to_string(client));
    player.KeepConnection();
    std::vector<double> times;
    for (int i = 0; i < RequestsPerClient; ++i) {
        const Clock::time_point start = Clock::now();
        if (i % 10 == 0)
            player.Submit(Board, 90'000 - 50 * i - client, 20);
        else if (i % 3 == 0)
            player.Call("/Leaderboard/GetLeaderboard", {{"LeaderboardName", Board}, {"PageSize", 3}});
        else if (i % 3 == 1)
            player.Call("/Leaderboard/GetFriendLeaderboardForEntity",
                        {{"LeaderboardName", Board}, {"Entity", player.Entity}});
        else
            player.Call("/Leaderboard/GetLeaderboardAroundEntity",
                        {{"LeaderboardName", Board}, {"Entity", player.Entity}, {"MaxSurroundingEntries", 9}});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

double PeakMemoryInMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double kiB = 0; word == "VmHWM:" && status >> kiB)
            return kiB / 1024;
    }
    throw std::runtime_error("The server is gone.");
}

/// Aims: 2,000 requests a second or more, p99 at most 25 ms, under 64 MiB.
void ServerUnderLoad(benchmark::State& state, const std::filesystem::path& executable) {
    ServerProcess server(executable);
    Populate(server.DatabaseFile());
    server.Start();

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::future<std::vector<double>>> clients;
        clients.reserve(Clients);
        for (int client = 0; client < Clients; ++client)
            clients.push_back(std::async(std::launch::async, MillisecondsOfOneClient, server.Url(), client));
        for (auto& client : clients)
            std::ranges::copy(client.get(), std::back_inserter(times));
    }

    std::ranges::sort(times);
    state.counters["requests"] = {static_cast<double>(times.size()), benchmark::Counter::kIsRate};
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["server_MiB"] = PeakMemoryInMiB(server.Id());
}
/// 512 hostile connections from 16 addresses, and an honest client on another that asks for the time ten times a
/// second, over 20 s. Aims: every honest request answered, the worst in under 50 ms.
void ServerUnderSiege(benchmark::State& state, const std::filesystem::path& executable) {
    using namespace std::chrono_literals;
    ServerProcess server(executable);
    server.Start();
    const RemotePlayer honest(server.Url(), "honest");

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const Siege siege(server.Port(), 512, 16);
        std::this_thread::sleep_for(2s);
        times = HonestTimes(server.Url(), honest.Headers, 20s, 100ms);
    }

    std::ranges::sort(times);
    const auto answered = std::ranges::count_if(times, [](double time) { return std::isfinite(time); });
    state.counters["honest"] = static_cast<double>(times.size());
    state.counters["unanswered"] = static_cast<double>(std::ssize(times) - answered);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
    state.counters["server_MiB"] = PeakMemoryInMiB(server.Id());
}

/// Each server benchmark runs on the server built here, and as ".../before" on the one that
/// VELTRIMPLOK_OLD_SERVER names, if it does, to compare the two in one run.
const bool Registered = [] {
    std::vector<std::pair<std::string, std::filesystem::path>> servers{{"", ServerProcess::BuiltBeside()}};
    if (const char* old = std::getenv("VELTRIMPLOK_OLD_SERVER"))
        servers.emplace_back("/before", old);
    using Measure = void (*)(benchmark::State&, const std::filesystem::path&);
    const std::pair<std::string, Measure> measures[] = {{"ServerUnderLoad", ServerUnderLoad},
                                                        {"ServerUnderSiege", ServerUnderSiege}};
    for (const auto& [suffix, executable] : servers)
        for (const auto& [name, measure] : measures)
            benchmark::RegisterBenchmark((name + suffix).c_str(), measure, executable)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

} // namespace QuillfenGames::Testing

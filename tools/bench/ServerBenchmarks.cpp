#include "server/store/Store.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Siege.h"
#include "tools/bench/Measures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <random>

namespace QuillfenGames::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using VeltrimPlok::MemoryInMiB;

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
    state.counters["server_MiB"] = MemoryInMiB(server.Id(), "VmHWM:");
}
/// What the hostile clients of a siege are.
struct Hostiles {
    int Connections;
    int Addresses;
    std::vector<Siege::Kind> Kinds;
    /// Whether they ask for the ghost of about 1 MB, and to close the connection after its answer.
    bool AskForTheGhost = false;
    std::chrono::seconds Honest{20};
};

/// Hostile connections from many addresses, and an honest client on another that asks for the time ten times a second.
/// Reports the honest client's times, and the server's resident memory before, at its peak, and 3 s after the hostile
/// clients have gone. Aims: every honest request answered, the worst in under 50 ms.
void ServerUnderSiege(benchmark::State& state, const std::filesystem::path& executable, const Hostiles& hostiles) {
    using namespace std::chrono_literals;
    ServerProcess server(executable);
    server.Start();
    const RemotePlayer honest(server.Url(), "honest");
    RemotePlayer owner(server.Url(), "owner");
    owner.SubmitGhost("big", std::string(1'000'000, 'g'));

    std::vector<double> times;
    double before = 0;
    double after = 0;
    for ([[maybe_unused]] auto iteration : state) {
        before = MemoryInMiB(server.Id(), "VmRSS:");
        {
            const Siege siege(server.Port(), hostiles.Connections, hostiles.Addresses, hostiles.Kinds,
                              hostiles.AskForTheGhost ? owner.RawGhostRequest("big", "Connection: close\r\n") : "");
            std::this_thread::sleep_for(2s);
            times = HonestTimes(server.Url(), honest.Headers, hostiles.Honest, 100ms);
        }
        std::this_thread::sleep_for(3s);
        after = MemoryInMiB(server.Id(), "VmRSS:");
    }

    std::ranges::sort(times);
    const auto answered = std::ranges::count_if(times, [](double time) { return std::isfinite(time); });
    state.counters["honest"] = static_cast<double>(times.size());
    state.counters["unanswered"] = static_cast<double>(std::ssize(times) - answered);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
    state.counters["server_MiB"] = before;
    state.counters["peak_MiB"] = MemoryInMiB(server.Id(), "VmHWM:");
    state.counters["after_MiB"] = after;
}

/// Each server benchmark runs on the server built here, and as ".../before" on the one that
/// VELTRIMPLOK_OLD_SERVER names, if it does, to compare the two in one run.
const bool Registered = [] {
    using Kind = Siege::Kind;
    std::vector<std::pair<std::string, std::filesystem::path>> servers{{"", ServerProcess::BuiltBeside()}};
    if (const char* old = std::getenv("VELTRIMPLOK_OLD_SERVER"))
        servers.emplace_back("/before", old);
    // 512 slow or idle connections from 16 addresses; 512 from 16 that ask for the ghost and never read it; and 4,096
    // from 64, each as many as an address may hold, that ask for it again as soon as they have it.
    const std::pair<std::string, Hostiles> sieges[] = {
        {"", {512, 16, {Kind::Idle, Kind::Header, Kind::Body, Kind::MissingAdvert}}},
        {"/unread", {512, 16, {Kind::Unread}, true, std::chrono::seconds(10)}},
        {"/heavy", {4096, 64, {Kind::Heavy}, true, std::chrono::seconds(10)}}};
    const auto once = [](benchmark::internal::Benchmark* measure) {
        measure->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    for (const auto& [suffix, executable] : servers) {
        once(benchmark::RegisterBenchmark(("ServerUnderLoad" + suffix).c_str(), ServerUnderLoad, executable));
        for (const auto& [kind, hostiles] : sieges)
            once(benchmark::RegisterBenchmark(("ServerUnderSiege" + kind + suffix).c_str(), ServerUnderSiege,
                                              executable, hostiles));
    }
    return true;
}();

} // namespace

} // namespace QuillfenGames::Testing

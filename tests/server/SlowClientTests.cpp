#include "tests/support/RemotePlayer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Siege.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <optional>
#include <regex>
#include <variant>

namespace QuillfenGames::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::IsEmpty;

constexpr std::string_view PlainRequest =
    "POST /api/auth/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
    "application/json\r\nContent-Length: 28\r\n\r\n{\"deviceIdentifier\": \"slow\"}";
// The head of a TLS record that announces a handshake message of 512 bytes, and then its first bytes.
constexpr std::string_view TlsGreeting{"\x16\x03\x01\x02\x00\x01\x00\x01\xFC\x03\x03\x00\x00\x00\x00\x00", 16};
// 47 bytes, which a server that loses track of where a body ends answers with a 404.
constexpr std::string_view Smuggled = "GET /ads/smuggled HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// A client on another loopback address than the game's, which sends some bytes at once and then others a byte at a
/// time, and keeps whatever comes back.
class Stranger {
public:
    Stranger(int port, std::string_view opening, std::string_view trickled)
        : _socket(ConnectFrom(3, port)), _trickled(trickled) {
        if (_socket < 0 || send(_socket, opening.data(), opening.size(), MSG_NOSIGNAL) != std::ssize(opening))
            throw std::runtime_error("Could not connect from 127.0.0.3.");
        Trickle();
    }
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;
    ~Stranger() { close(_socket); }

    void Trickle() {
        if (_sent < _trickled.size() && send(_socket, &_trickled[_sent], 1, MSG_NOSIGNAL) == 1)
            ++_sent;
    }

    /// Whether the server has closed the connection, whatever it said before.
    bool Dropped() {
        char bytes[256];
        ssize_t received = 0;
        while ((received = recv(_socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
            _received.append(bytes, static_cast<size_t>(received));
        return received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    const std::string& Received() const { return _received; }

    /// The status of each answer that came, in turn.
    std::vector<int> Answers() const {
        std::vector<int> statuses;
        for (size_t at = _received.find("HTTP/1.1 "); at != std::string::npos; at = _received.find("HTTP/1.1 ", at + 1))
            statuses.push_back(std::atoi(_received.c_str() + at + 9));
        return statuses;
    }

private:
    int _socket;
    std::string_view _trickled;
    size_t _sent = 0;
    std::string _received;
};

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            throw std::runtime_error("The server stopped reading.");
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

/// A request as the game sends it, with the player's headers.
/// A ghost of nearly 1 MB, and the request that downloads it: the most that one request can make a worker and its
/// connection carry.
struct BigGhost {
    static constexpr size_t Size = 900'000;

    explicit BigGhost(const ServerProcess& server) : Owner(server.Url(), "owner of the big ghost") {
        Owner.SubmitGhost("big", std::string(Size, 'g'));
        Download = Owner.RawGhostRequest("big");
    }

    RemotePlayer Owner;
    std::string Download;
};

/// Reads each socket until it has a ghost's worth or has closed, for 20 s at most.
void ReadGhosts(const std::vector<int>& sockets) {
    std::vector<size_t> received(sockets.size());
    std::vector<pollfd> waiting;
    for (const Clock::time_point end = Clock::now() + 20s; Clock::now() < end;) {
        waiting.clear();
        for (size_t i = 0; i < sockets.size(); ++i)
            if (received[i] < BigGhost::Size)
                waiting.push_back({.fd = sockets[i], .events = POLLIN, .revents = 0});
        if (waiting.empty() || poll(waiting.data(), waiting.size(), 100) < 0)
            return;
        for (const pollfd& ready : waiting) {
            if (ready.revents == 0)
                continue;
            const size_t i = std::ranges::find(sockets, ready.fd) - sockets.begin();
            char bytes[65536];
            const ssize_t count = recv(ready.fd, bytes, sizeof bytes, MSG_DONTWAIT);
            received[i] = count > 0 ? received[i] + static_cast<size_t>(count) : BigGhost::Size;
        }
    }
}

/// Whether the game's own address is answered, by a client that waits 2 s at most for each step.
bool Answered(const ServerProcess& server) {
    httplib::Client honest(server.Url());
    honest.set_connection_timeout(2s);
    honest.set_read_timeout(2s);
    honest.set_write_timeout(2s);
    const auto answer = honest.Post("/api/auth/register", R"({"deviceIdentifier": "honest"})", "application/json");
    return answer && answer->status == 200;
}

TEST(SlowClientTest, ManySlowConnectionsFromOneAddressLeaveOthersAnswered) {
    ServerProcess server;
    server.Start();
    const std::tuple<const char*, int, std::string_view> sieges[] = {
        {"idle", 400, ""},
        {"trickling", 100, PlainRequest},
    };
    for (const auto& [kind, count, trickled] : sieges) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        strangers.reserve(count);
        for (int i = 0; i < count; ++i)
            strangers.push_back(std::make_unique<Stranger>(server.Port(), "", trickled));
        std::jthread trickling([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(250ms);
                for (const auto& stranger : strangers)
                    stranger->Trickle();
            }
        });
        EXPECT_TRUE(Answered(server)) << kind;
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(Answered(server)) << kind << ", later";
    }
}

// Under a limit of open files smaller than the few that the server keeps for itself, it holds half the limit in
// connections, rather than a count that wraps round to more than it can open.
TEST(SlowClientTest, UnderASmallLimitOfOpenFilesConnectionsBeyondHalfOfItAreClosedAtOnce) {
    // The server inherits the limit and cannot raise it again; each test is a process of its own.
    const rlimit small{.rlim_cur = 60, .rlim_max = 60};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    ServerProcess server;
    server.Start();
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (int i = 0; i < 45; ++i)
        strangers.push_back(std::make_unique<Stranger>(server.Port(), "", ""));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(std::ranges::count_if(strangers, [](const auto& stranger) { return stranger->Dropped(); }), 15);
}

TEST(SlowClientTest, LateOrRefusedRequestsGetOneAnswerAtMostAndTheirConnectionCloses) {
    ServerProcess plain;
    plain.Start();
    ServerProcess secure;
    secure.StartWithTls();
    const std::string post =
        "POST /api/auth/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const std::string smuggling = std::string(Smuggled);
    // A late client is dropped without a word, and no sooner than its time: 2 s to begin a request, 5 s for a request
    // or a handshake, less what the busy machine may take from them.
    const auto late = 4s;
    const std::tuple<const char*, const ServerProcess&, std::string, std::string_view,
                     std::variant<Clock::duration, int>>
        kinds[] = {
            {"idle", plain, "", "", 1500ms},
            {"trickling its request line", plain, "", PlainRequest, late},
            {"a late header", plain, "GET /ads/missing HTTP/1.1\r\n", "Host: 127.0.0.1\r\nX-A: 1\r\nX-B: 2\r\n\r\n",
             late},
            {"a late body", plain, post + "Content-Length: 28\r\n\r\n", R"({"deviceIdentifier": "slow"})", late},
            {"idle before its handshake", secure, "", "", late},
            {"a late TLS handshake", secure, "", TlsGreeting, late},
            {"a refused method whose body is a request", plain,
             "DELETE /api/player/name HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 47\r\n\r\n" + smuggling, "", 400},
            {"a form whose body is a request", plain,
             "POST /api/auth/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
             "Content-Length: 47\r\n\r\n" +
                 smuggling,
             "", 400},
            {"chunks, then a length", plain,
             post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n" + smuggling, "", 400},
            {"a length, then chunks", plain,
             post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggling, "", 400},
            {"a coding other than chunks", plain, post + "Transfer-Encoding: gzip\r\n\r\n" + smuggling, "", 400},
        };
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (const auto& [kind, server, opening, trickled, status] : kinds)
        strangers.push_back(std::make_unique<Stranger>(server.Port(), opening, trickled));

    // A request has 5 s, and the busy machine some more; the bytes would take half a minute.
    const Clock::time_point start = Clock::now();
    std::vector<std::optional<Clock::duration>> dropped(strangers.size());
    while (Clock::now() < start + 7s && std::ranges::any_of(dropped, [](const auto& at) { return !at; })) {
        std::this_thread::sleep_for(250ms);
        for (size_t i = 0; i < strangers.size(); ++i) {
            strangers[i]->Trickle();
            if (!dropped[i] && strangers[i]->Dropped())
                dropped[i] = Clock::now() - start;
        }
    }
    for (size_t i = 0; i < strangers.size(); ++i) {
        const auto& [kind, server, opening, trickled, outcome] = kinds[i];
        EXPECT_TRUE(dropped[i]) << kind;
        if (const int* status = std::get_if<int>(&outcome)) {
            EXPECT_THAT(strangers[i]->Answers(), testing::ElementsAre(*status)) << kind;
        } else {
            EXPECT_THAT(strangers[i]->Received(), IsEmpty()) << kind;
            EXPECT_GE(dropped[i].value_or(Clock::duration::max()), std::get<Clock::duration>(outcome)) << kind;
        }
    }
}

TEST(SlowClientTest, ARequestWhoseTimeRunsOutWhileItWaitsForAWorkerIsNotRun) {
    ServerProcess server;
    server.Start();
    const BigGhost ghost(server);
    RemotePlayer player(server.Url(), "late");
    const std::string row =
        player.RawRequest("/Leaderboard/UpdateLeaderboardEntries", player.Entry("VP1-Time", {"1000", "0", "0"}).dump());
    const int lateSocket = ConnectFrom(3, server.Port());
    ASSERT_GE(lateSocket, 0);
    SendAll(lateSocket, std::string_view(row).substr(0, row.size() - 1));
    const Clock::time_point start = Clock::now();

    // Just before the row's last byte, nearly as many downloads as may wait from its own address, and as many from each
    // of 63 others: taken in turn, they keep the workers from it for longer than the 0.1 s that it has left. Their
    // connections are accepted by then.
    std::this_thread::sleep_until(start + 4s);
    std::vector<int> downloads;
    for (int address = 3; address < 3 + 64; ++address)
        for (int i = 0; i < 15; ++i)
            downloads.push_back(ConnectFrom(address, server.Port()));
    std::this_thread::sleep_until(start + 4850ms);
    for (const int download : downloads)
        SendAll(download, ghost.Download);
    std::this_thread::sleep_until(start + 4900ms);
    SendAll(lateSocket, std::string_view(row).substr(row.size() - 1));
    const std::jthread reading([&] { ReadGhosts(downloads); });

    const timeval wait{.tv_sec = 15, .tv_usec = 0};
    setsockopt(lateSocket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char byte = 0;
    EXPECT_EQ(recv(lateSocket, &byte, 1, 0), 0) << "It was answered, or not closed.";
    close(lateSocket);
    EXPECT_THAT(player.Top("VP1-Time"), IsEmpty()) << "It was run.";
    for (const int download : downloads)
        close(download);
}

TEST(SlowClientTest, SigtermEndsTheServerWithinThreeSecondsWhateverItsClientsDo) {
    for (int round = 0; round < 3; ++round) {
        ServerProcess server;
        server.Start();
        const BigGhost ghost(server);
        // Clients that ask for more than their sockets can hold, and never read it.
        std::vector<int> unread;
        for (int i = 0; i < 8; ++i) {
            unread.push_back(ConnectFrom(3, server.Port()));
            for (int request = 0; request < 8; ++request)
                SendAll(unread.back(), ghost.Download);
        }
        // Connections opened as fast as they can be, from 200 addresses, each closed a few hundred later.
        std::vector<std::jthread> flood;
        flood.reserve(4);
        for (int thread = 0; thread < 4; ++thread)
            flood.emplace_back([&server, thread](const std::stop_token& stop) {
                std::deque<int> open;
                for (int i = 0; !stop.stop_requested(); ++i) {
                    if (const int connection = ConnectFrom(4 + (thread * 50 + i) % 200, server.Port(), SOCK_NONBLOCK);
                        connection >= 0)
                        open.push_back(connection);
                    if (open.size() > 300) {
                        close(open.front());
                        open.pop_front();
                    }
                }
                for (const int connection : open)
                    close(connection);
            });
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(server.StopWithin(SIGTERM, 3s)) << "round " << round;
        flood.clear();
        for (const int connection : unread)
            close(connection);
    }
}

TEST(SlowClientTest, KeepsAnIdleConnectionForAsLongAsItsAnswerSaysAndNoLonger) {
    ServerProcess server;
    server.Start();
    Stranger client(server.Port(), "GET /ads/missing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "");
    const Clock::time_point sent = Clock::now();
    std::smatch timeout;
    while (Clock::now() < sent + 1s &&
           !std::regex_search(client.Received(), timeout, std::regex(R"(Keep-Alive: timeout=(\d+))")))
        ASSERT_FALSE(client.Dropped());
    ASSERT_FALSE(timeout.empty()) << client.Received();
    const auto promised = std::chrono::seconds(std::stoi(timeout[1]));

    std::this_thread::sleep_until(sent + promised - 500ms);
    EXPECT_FALSE(client.Dropped());
    std::this_thread::sleep_until(sent + promised + 1s);
    EXPECT_TRUE(client.Dropped());
}

TEST(SlowClientTest, HostileConnectionsFromManyAddressesLeaveEveryHonestRequestAnswered) {
    ServerProcess server;
    server.Start();
    const RemotePlayer honest(server.Url(), "honest");
    const Siege siege(server.Port(), 512, 16);
    // Time for the siege to take whatever it can.
    std::this_thread::sleep_for(2s);
    const std::vector<double> times = HonestTimes(server.Url(), honest.Headers, 8s, 100ms);
    EXPECT_EQ(std::ranges::count(times, std::numeric_limits<double>::infinity()), 0) << times.size();
}

} // namespace
} // namespace QuillfenGames::Testing

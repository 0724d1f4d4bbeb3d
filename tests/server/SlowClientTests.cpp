#include "tests/support/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

namespace QuillfenGames::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view PlainRequest =
    "POST /api/auth/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
    "application/json\r\nContent-Length: 28\r\n\r\n{\"deviceIdentifier\": \"slow\"}";
// The head of a TLS record that announces a handshake message of 512 bytes, and then its first bytes.
constexpr std::string_view TlsGreeting{"\x16\x03\x01\x02\x00\x01\x00\x01\xFC\x03\x03\x00\x00\x00\x00\x00", 16};

/// A client on another loopback address than the game's, which connects and then says nothing, or sends a request a
/// byte at a time.
class Stranger {
public:
    Stranger(int port, std::string_view trickled) : _trickled(trickled) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.3", &local.sin_addr);
        sockaddr_in server = local;
        server.sin_port = htons(static_cast<uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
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
        while ((received = recv(_socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        return received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string_view _trickled;
    size_t _sent = 0;
};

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
            strangers.push_back(std::make_unique<Stranger>(server.Port(), trickled));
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

TEST(SlowClientTest, DropsConnectionsThatSayNothingOrTrickle) {
    ServerProcess plain;
    plain.Start();
    ServerProcess secure;
    secure.StartWithTls();
    const std::tuple<const char*, const ServerProcess&, std::string_view> kinds[] = {
        {"idle", plain, ""},
        {"trickling", plain, PlainRequest},
        {"idle before its handshake", secure, ""},
        {"trickling its handshake", secure, TlsGreeting},
    };
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (const auto& [kind, server, trickled] : kinds)
        strangers.push_back(std::make_unique<Stranger>(server.Port(), trickled));

    // Longer than a request may take, with some room for a busy machine; the bytes would take half a minute.
    const Clock::time_point end = Clock::now() + 8s;
    std::vector<bool> dropped(strangers.size());
    while (Clock::now() < end && std::ranges::count(dropped, false) > 0) {
        std::this_thread::sleep_for(250ms);
        for (size_t i = 0; i < strangers.size(); ++i) {
            strangers[i]->Trickle();
            dropped[i] = dropped[i] || strangers[i]->Dropped();
        }
    }
    for (size_t i = 0; i < strangers.size(); ++i)
        EXPECT_TRUE(dropped[i]) << std::get<0>(kinds[i]);
}

} // namespace
} // namespace QuillfenGames::Testing

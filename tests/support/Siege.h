#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace QuillfenGames::Testing {

/// A socket from the loopback address 127.0.0.`host` to the port on 127.0.0.1, or -1. With SOCK_NONBLOCK among the
/// flags it may still be connecting. A receive buffer in bytes, if given, is set before the connection is made, so that
/// the window that it offers the server stays that small.
inline int ConnectFrom(int host, int port, int flags = 0, int receiveBuffer = 0) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    if (receiveBuffer > 0)
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + host);
    sockaddr_in server = local;
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(connection, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
        close(connection);
        return -1;
    }
    return connection;
}

/// Hostile clients of a server on the loopback address, from 127.0.0.2 onwards, so that 127.0.0.1 stays an honest
/// client's own. Each is opened again the moment it is closed. They run on a thread of their own until the siege goes,
/// or for five minutes at most.
class Siege {
public:
    enum class Kind {
        /// Says nothing.
        Idle,
        /// Sends a header a byte a second.
        Header,
        /// Sends a body a byte a second.
        Body,
        /// Asks for a missing advert every 1.5 s.
        MissingAdvert,
        /// Sends its request once and never reads the answer, with a receive window of 4 KiB.
        Unread,
        /// Sends its request, reads its answer to the end, and does it again on a new connection.
        Heavy,
    };

    /// A quarter of each of the first four kinds.
    Siege(int port, int connections, int addresses)
        : Siege(port, connections, addresses, {Kind::Idle, Kind::Header, Kind::Body, Kind::MissingAdvert}) {}

    /// The kinds in turn. The request is what the last two send; it should ask to close the connection after it.
    Siege(int port, int connections, int addresses, const std::vector<Kind>& kinds, std::string request = {})
        : _port(port), _request(std::move(request)) {
        for (int i = 0; i < connections; ++i)
            _clients.push_back({.Kind = kinds[i % kinds.size()], .Address = 2 + i % addresses});
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;
    ~Siege() {
        _thread.request_stop();
        _thread.join();
        for (Client& client : _clients)
            Close(client);
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        Kind Kind;
        int Address;
        int Socket = -1;
        Clock::time_point Next;
        std::string Pending;
    };

    static constexpr std::string_view Advert = "GET /ads/missing HTTP/1.1\r\nHost: siege\r\n\r\n";

    void Run(const std::stop_token& stop) {
        using namespace std::chrono_literals;
        const Clock::time_point end = Clock::now() + 5min;
        while (!stop.stop_requested() && Clock::now() < end) {
            const Clock::time_point now = Clock::now();
            for (Client& client : _clients) {
                if (client.Socket < 0)
                    Open(client, now);
                else if (now >= client.Next)
                    Step(client, now);
                if (!Flush(client) || (client.Kind != Kind::Unread && !Drain(client)))
                    Close(client);
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    void Open(Client& client, Clock::time_point now) {
        using namespace std::chrono_literals;
        client.Socket = ConnectFrom(client.Address, _port, SOCK_NONBLOCK, client.Kind == Kind::Unread ? 4096 : 0);
        if (client.Socket < 0)
            return;
        switch (client.Kind) {
        case Kind::Idle: client.Pending.clear(); break;
        case Kind::Header: client.Pending = "GET /ads/missing HTTP/1.1\r\nHost: siege\r\nX-Drip: "; break;
        case Kind::Body:
            client.Pending = "POST /Client/GetTime HTTP/1.1\r\nHost: siege\r\nContent-Type: application/json\r\n"
                             "Content-Length: 100000\r\n\r\n";
            break;
        case Kind::MissingAdvert: client.Pending = Advert; break;
        case Kind::Unread:
        case Kind::Heavy: client.Pending = _request; break;
        }
        client.Next = now + (client.Kind == Kind::MissingAdvert ? 1500ms : 1s);
    }

    static void Step(Client& client, Clock::time_point now) {
        using namespace std::chrono_literals;
        if (client.Kind == Kind::MissingAdvert) {
            client.Pending += Advert;
            client.Next = now + 1500ms;
        } else if (client.Kind == Kind::Header || client.Kind == Kind::Body) {
            client.Pending += client.Kind == Kind::Header ? 'a' : ' ';
            client.Next = now + 1s;
        }
    }

    /// Whether the connection is still there; what the socket will not take yet is kept for later.
    static bool Flush(Client& client) {
        if (client.Pending.empty())
            return true;
        const ssize_t sent = send(client.Socket, client.Pending.data(), client.Pending.size(), MSG_NOSIGNAL);
        if (sent > 0)
            client.Pending.erase(0, static_cast<size_t>(sent));
        return sent >= 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN;
    }

    static bool Drain(Client& client) {
        char bytes[65536];
        ssize_t received = 0;
        while ((received = recv(client.Socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN);
    }

    static void Close(Client& client) {
        if (client.Socket >= 0)
            close(client.Socket);
        client.Socket = -1;
    }

    int _port;
    std::string _request;
    std::vector<Client> _clients;
    std::jthread _thread;
};

/// How long each of an honest client's requests took, in milliseconds, one every interval for the given time, from
/// 127.0.0.1. Each has a connection of its own, as a game's would after a pause of a few seconds. A request that was
/// not answered in 5 s counts as infinity.
inline std::vector<double> HonestTimes(const std::string& url, const httplib::Headers& headers,
                                       std::chrono::milliseconds duration, std::chrono::milliseconds interval) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
        const Clock::time_point start = Clock::now();
        httplib::Client client(url);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(5s);
        client.set_read_timeout(5s);
        client.set_write_timeout(5s);
        const httplib::Result answer = client.Post("/Client/GetTime", headers, "{}", "application/json");
        times.push_back(answer && answer->status == 200
                            ? std::chrono::duration<double, std::milli>(Clock::now() - start).count()
                            : std::numeric_limits<double>::infinity());
        std::this_thread::sleep_until(start + interval);
    }
    return times;
}

} // namespace QuillfenGames::Testing

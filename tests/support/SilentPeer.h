#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace QuillfenGames::Testing {

/// Takes connections on the loopback address, and never says a word.
class SilentPeer {
public:
    SilentPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, generic, &size) != 0)
            throw std::runtime_error("Could not listen.");
        Port = std::to_string(ntohs(address.sin_port));
    }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;
    ~SilentPeer() { close(_socket); }

    /// Takes one waiting connection, if there is one.
    bool WasCalled() const { return close(accept(_socket, nullptr, nullptr)) == 0; }
    std::string Url() const { return "http://127.0.0.1:" + Port; }

    std::string Port;

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

} // namespace QuillfenGames::Testing

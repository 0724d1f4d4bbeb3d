#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace QuillfenGames::Server {

using Clock = std::chrono::steady_clock;

/// One accepted connection, plain or TLS, whose reads and writes wait no later than a deadline. A client that sends or
/// takes its bytes slowly therefore holds it no longer than that, however it spaces them. Closes the socket when it
/// goes.
class Connection final : public httplib::Stream {
public:
    /// With a context, it speaks TLS.
    Connection(int socket, SSL_CTX* tls);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override;

    /// The peer's address as text, or empty when the socket has none.
    const std::string& PeerAddress() const { return _peerAddress; }

    /// Whether the TLS handshake, if there is one, is through by the deadline.
    bool Open(Clock::time_point deadline);
    /// Whether a request begins within that time.
    bool AwaitRequest(Clock::duration idle);
    void SetDeadline(Clock::time_point deadline) { _deadline = deadline; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _socket; }

private:
    enum class Wait { None, Read, Write, Fail };

    /// A positive count, 0 at the end of the stream, or -1 with what to wait for before trying again.
    ssize_t Receive(char* bytes, size_t size, Wait& wait);
    ssize_t Send(const char* bytes, size_t size, Wait& wait);
    Wait FromTls(int result) const;
    /// Whether the socket is ready for it before the time.
    bool Await(Wait wait, Clock::time_point until) const;

    int _socket;
    bool _secure;
    SSL* _tls = nullptr;
    std::string _peerAddress;
    int _peerPort = 0;
    Clock::time_point _deadline;
    // Requests are read a byte at a time, so they come through this.
    std::array<char, 4096> _buffer{};
    size_t _buffered = 0;
    size_t _taken = 0;
};

} // namespace QuillfenGames::Server

#include "server/Connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace QuillfenGames::Server {
namespace {

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

Connection::Connection(int socket, SSL_CTX* tls) : _socket(socket), _secure(tls != nullptr) {
    // Every wait is then a poll that ends by the deadline, including those inside OpenSSL.
    fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL) | O_NONBLOCK);
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
        Describe(peer, _peerAddress, _peerPort);
    _tls = tls ? SSL_new(tls) : nullptr;
    if (_tls)
        SSL_set_fd(_tls, _socket);
}

Connection::~Connection() {
    if (_tls) {
        if (SSL_is_init_finished(_tls))
            SSL_shutdown(_tls);
        SSL_free(_tls);
    }
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
}

bool Connection::Open(Clock::time_point deadline) {
    if (!_secure)
        return true;
    if (!_tls)
        return false;
    for (;;) {
        ERR_clear_error();
        const int result = SSL_accept(_tls);
        if (result == 1)
            return true;
        if (!Await(FromTls(result), deadline))
            return false;
    }
}

bool Connection::AwaitRequest(Clock::duration idle) {
    return _taken < _buffered || (_tls && SSL_pending(_tls) > 0) || Await(Wait::Read, Clock::now() + idle);
}

bool Connection::is_readable() const {
    return _taken < _buffered || (_tls && SSL_pending(_tls) > 0) || Await(Wait::Read, _deadline);
}

bool Connection::is_writable() const {
    return Await(Wait::Write, _deadline);
}

ssize_t Connection::read(char* bytes, size_t size) {
    if (_taken == _buffered) {
        _taken = _buffered = 0;
        ssize_t received = -1;
        for (Wait wait = Wait::None; (received = Receive(_buffer.data(), _buffer.size(), wait)) < 0;)
            if (!Await(wait, _deadline))
                return -1;
        if (received == 0)
            return 0;
        _buffered = static_cast<size_t>(received);
    }
    const size_t count = std::min(size, _buffered - _taken);
    std::memcpy(bytes, _buffer.data() + _taken, count);
    _taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
    if (size == 0)
        return 0;
    ssize_t sent = -1;
    for (Wait wait = Wait::None; (sent = Send(bytes, size, wait)) < 0;)
        if (!Await(wait, _deadline))
            return -1;
    return sent;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = _peerAddress;
    port = _peerPort;
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&local), &size) == 0)
        Describe(local, ip, port);
}

ssize_t Connection::Receive(char* bytes, size_t size, Wait& wait) {
    if (_tls) {
        ERR_clear_error();
        const int received = SSL_read(_tls, bytes, static_cast<int>(size));
        if (received > 0)
            return received;
        wait = FromTls(received);
        return wait == Wait::None ? 0 : -1;
    }
    const ssize_t received = recv(_socket, bytes, size, 0);
    if (received < 0)
        wait = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Wait::Read : Wait::Fail;
    return received;
}

ssize_t Connection::Send(const char* bytes, size_t size, Wait& wait) {
    if (_tls) {
        ERR_clear_error();
        const int sent = SSL_write(_tls, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
        if (sent > 0)
            return sent;
        wait = FromTls(sent);
        return -1;
    }
    const ssize_t sent = send(_socket, bytes, size, MSG_NOSIGNAL);
    if (sent < 0)
        wait = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Wait::Write : Wait::Fail;
    return sent;
}

/// OpenSSL tells why a call failed by the thread's queue of errors, which is emptied before every call: a pool thread
/// may carry the errors of a connection that it served before.
Connection::Wait Connection::FromTls(int result) const {
    switch (SSL_get_error(_tls, result)) {
    case SSL_ERROR_WANT_READ: return Wait::Read;
    case SSL_ERROR_WANT_WRITE: return Wait::Write;
    case SSL_ERROR_ZERO_RETURN: return Wait::None;
    default: return Wait::Fail;
    }
}

bool Connection::Await(Wait wait, Clock::time_point until) const {
    if (wait != Wait::Read && wait != Wait::Write)
        return false;
    pollfd ready{.fd = _socket, .events = static_cast<short>(wait == Wait::Read ? POLLIN : POLLOUT), .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        const int result = poll(&ready, 1, static_cast<int>(left));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

} // namespace QuillfenGames::Server

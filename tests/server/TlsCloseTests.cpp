/*
 * Checks that a TLS connection which the server closes ends with a close_notify, not with a bare
 * end of the socket. One server gets three requests, each on a connection of its own. EndOfTls
 * reads the answers away unseen and judges only how the reading stopped.
 */
#include "tests/support/ServerProcess.h"
#include "tests/support/Siege.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/time.h>

#include <memory>

namespace QuillfenGames::Testing {
namespace {

/// How a TLS connection that sent the request ended, read as a client that checks nothing of the certificate would: 0
/// after a close_notify, and otherwise OpenSSL's reason.
int EndOfTls(const ServerProcess& server, std::string_view request) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const int connection = ConnectFrom(3, server.Port());
    const timeval patience{.tv_sec = 6, .tv_usec = 0};
    // If the server stays silent for six seconds, SSL_read gives up, and the test gets a nonzero
    // reason instead of hanging.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    if (SSL_connect(tls.get()) != 1 ||
        SSL_write(tls.get(), request.data(), static_cast<int>(request.size())) != std::ssize(request)) {
        close(connection);
        throw std::runtime_error("Could not speak TLS to the server.");
    }
    char bytes[4096];
    int read = 0;
    while ((read = SSL_read(tls.get(), bytes, sizeof bytes)) > 0) {
    }
    // This looks at the last return value and the thread's error queue, so no other TLS call may
    // come in between.
    const int reason = SSL_get_error(tls.get(), read);
    close(connection);
    return reason == SSL_ERROR_ZERO_RETURN ? 0 : reason;
}

TEST(TlsCloseTest, AConnectionThatTheServerClosesEndsWithCloseNotify) {
    ServerProcess server;
    server.StartWithTls();
    const std::pair<const char*, std::string_view> kinds[] = {
        {"after an answer that closes it", "GET /ads/missing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"},
        {"after a refusal", "DELETE /api/player/name HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        {"idle after an answer", "GET /ads/missing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
    };
    // The last kind doesn't ask for a close, so its reading lasts until the server drops the idle
    // connection.
    for (const auto& [kind, request] : kinds)
        EXPECT_EQ(EndOfTls(server, request), 0) << kind;
}

} // namespace
} // namespace QuillfenGames::Testing

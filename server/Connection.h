#pragma once

// clang-format off
// Boost 1.74's Asio uses std::exchange without including <utility>, which C++20 with libstdc++ 12 no longer does for
// it: so it comes first, before anything that could include Asio.
#include <utility>
// clang-format on

#include "server/Messages.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>

namespace QuillfenGames::Server {

class Connections;

/// One accepted connection, plain or TLS, which reads requests and answers them in turn. A request has 5 s from its
/// first byte until its answer is sent, and the connection waits 2 s at most for one to begin. A request that is
/// refused or late is answered once at most, and then the connection closes, so that nothing after it is ever read as
/// a request.
class Connection {
public:
    /// With a context, it speaks TLS. It tells the owner as it ends.
    static std::shared_ptr<Connection> Make(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls,
                                            std::string address, Connections& owner);
    virtual ~Connection() = default;

    /// Call it once, on any thread.
    virtual void Start() = 0;
    /// Closes it now if it waits, and otherwise once its answer is sent, or a second later at most. Any thread may
    /// call it.
    virtual void Stop() = 0;
};

} // namespace QuillfenGames::Server

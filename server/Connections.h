#pragma once

#include "server/AnswerBudget.h"
#include "server/Connection.h"
#include "server/Service.h"
#include "server/Workers.h"

#include <map>
#include <memory>
#include <mutex>

namespace QuillfenGames::Server {

/// Serves the accepted connections under the server's limits, and runs their requests on workers of its own, so that a
/// request that waits on the database holds up no other connection, and the requests of one address none of another's.
class Connections {
public:
    struct Limits {
        /// A game sends several requests at once, and friends may share an address.
        int PerAddress = 64;
        int Total = 16384;
        /// Requests of one address that have arrived whole and wait for a worker. One more is answered 503 at once.
        int WaitingPerAddress = 16;
    };

    /// With a context, every connection speaks TLS.
    Connections(Service& service, boost::asio::ssl::context* tls, Limits limits);
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Serves the socket, unless its address or the server holds as many connections as it may; then it closes it at
    /// once.
    void Serve(boost::asio::ip::tcp::socket socket);
    /// Stops every open connection, drops the requests that wait for a worker, and serves no more. Returns at once.
    void Stop();

    /// The service's answer, on the thread of a worker.
    Response Handle(const Request& request);
    Server::Workers& Workers() { return _workers; }
    AnswerBudget& Answers() { return _answers; }
    /// Called by each connection as it ends.
    void Leave(const std::string& address, const Connection* connection);

private:
    bool Enter(const std::string& address, const std::shared_ptr<Connection>& connection);

    Service& _service;
    boost::asio::ssl::context* _tls;
    Limits _limits;
    AnswerBudget _answers{{}};

    std::mutex _mutex;
    bool _stopped = false;
    std::map<std::string, int> _perAddress;
    std::map<const Connection*, std::weak_ptr<Connection>> _open;
    /// Last, so that it is gone, and has waited for the requests that run, before the rest.
    Server::Workers _workers;
};

} // namespace QuillfenGames::Server

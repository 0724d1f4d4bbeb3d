#pragma once

#include "server/Service.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace QuillfenGames::Server {

/// Carries HTTP requests to the service, on threads of its own, for as long as it lives.
class Listener {
public:
    struct Options {
        std::string Host;
        /// 0 takes any free port.
        int Port = 0;
        /// PEM files. With them it speaks TLS, and only TLS.
        std::string Certificate;
        std::string Key;
    };

    /// Throws if it cannot listen there.
    Listener(Service& service, const Options& options);
    /// Answers the requests that are under way.
    ~Listener();

    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _http;
    int _port;
    std::thread _accepting;
};

} // namespace QuillfenGames::Server

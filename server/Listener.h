#pragma once

#include "server/Service.h"

#include <memory>

namespace QuillfenGames::Server {

/// Carries HTTP requests to the service, for as long as it lives. A few threads wait on every connection together, so
/// that one that is idle, slow or between requests costs a socket and a small buffer, and no thread.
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
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// Drops the requests that wait for a worker, gives the answers under way a second more, and closes every
    /// connection.
    ~Listener();

    int Port() const { return _port; }

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    int _port = 0;
};

} // namespace QuillfenGames::Server

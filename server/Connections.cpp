#include "server/Connections.h"

#include <optional>
#include <tuple>

namespace QuillfenGames::Server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

// The store takes one request at a time, so more workers would only wait for it; these parse and write JSON meanwhile.
constexpr int WorkerCount = 4;

/// None once the peer has gone.
std::optional<std::string> AddressOf(const asio::ip::tcp::socket& socket) {
    error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error)
        return std::nullopt;
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = address.to_v6().to_v4();
    return address.to_string();
}

} // namespace

Connections::Connections(Service& service, asio::ssl::context* tls, Limits limits)
    : _service(service), _tls(tls), _limits(limits), _workers(WorkerCount, limits.WaitingPerAddress) {}

void Connections::Serve(asio::ip::tcp::socket socket) {
    const std::optional<std::string> address = AddressOf(socket);
    if (!address)
        return;
    // Answers go out whole at once rather than wait for more; a socket that is not TCP serves without it.
    error_code unsupported;
    std::ignore = socket.set_option(asio::ip::tcp::no_delay(true), unsupported);
    const std::shared_ptr<Connection> connection = Connection::Make(std::move(socket), _tls, *address, *this);
    if (Enter(*address, connection))
        connection->Start();
}

void Connections::Stop() {
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
        for (const auto& [key, connection] : _open)
            if (auto alive = connection.lock())
                open.push_back(std::move(alive));
    }
    for (const auto& connection : open)
        connection->Stop();
    _workers.Stop();
}

Response Connections::Handle(const Request& request) {
    return _service.Handle(request, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

bool Connections::Enter(const std::string& address, const std::shared_ptr<Connection>& connection) {
    const std::scoped_lock lock(_mutex);
    if (_stopped || std::ssize(_open) >= _limits.Total || _perAddress[address] >= _limits.PerAddress) {
        if (_perAddress[address] == 0)
            _perAddress.erase(address);
        return false;
    }
    ++_perAddress[address];
    _open.emplace(connection.get(), connection);
    return true;
}

void Connections::Leave(const std::string& address, const Connection* connection) {
    const std::scoped_lock lock(_mutex);
    if (_open.erase(connection) == 0)
        return;
    if (--_perAddress[address] == 0)
        _perAddress.erase(address);
}

} // namespace QuillfenGames::Server

#include "server/Listener.h"

#include "server/Connection.h"

#include <fmt/format.h>
#include <httplib.h>

#include <map>
#include <mutex>

namespace QuillfenGames::Server {
namespace {

using namespace std::chrono_literals;

// A connection holds a thread for as long as it is open, so none may keep one for long: not by waiting, nor by
// sending or taking its bytes slowly. One address may hold a quarter of the threads, since a game sends several
// requests at once and friends may share an address.
constexpr size_t Threads = 128;
constexpr auto IdleTime = 2s;
constexpr auto RequestTime = 5s;
constexpr int ConnectionsPerAddress = 32;
constexpr size_t RequestsPerConnection = 1000;

/// Counts the open connections of each address.
class Addresses {
public:
    bool Enter(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        if (_open[address] == ConnectionsPerAddress)
            return false;
        ++_open[address];
        return true;
    }

    void Leave(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        if (--_open[address] == 0)
            _open.erase(address);
    }

private:
    std::mutex _mutex;
    std::map<std::string, int> _open;
};

/// Serves each connection under the limits above. A connection over its address's limit is closed as soon as a thread
/// takes it, so that a queue full of them empties quickly.
template <class Base>
class GuardedServer final : public Base {
public:
    using Base::Base;

private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, TlsContext());
        const std::string& address = connection.PeerAddress();
        if (!_addresses.Enter(address))
            return false;
        const bool served = Serve(connection);
        _addresses.Leave(address);
        return served;
    }

    bool Serve(Connection& connection) {
        if (!connection.Open(Clock::now() + RequestTime))
            return false;
        for (size_t left = RequestsPerConnection; left > 0 && this->svr_sock_ != INVALID_SOCKET; --left) {
            if (!connection.AwaitRequest(IdleTime))
                return true;
            connection.SetDeadline(Clock::now() + RequestTime);
            bool closed = false;
            if (!this->process_request(connection, left == 1, closed, nullptr))
                return false;
            if (closed)
                return true;
        }
        return true;
    }

    SSL_CTX* TlsContext() const {
        if constexpr (std::is_base_of_v<httplib::SSLServer, Base>)
            return this->ssl_context();
        return nullptr;
    }

    Addresses _addresses;
};

void Send(const Response& response, httplib::Response& out) {
    out.status = response.Status;
    out.set_content(response.Body, response.ContentType);
}

/// The rest of the body is still on the line, where it would be taken for the next request.
void RefuseUnread(const httplib::Request& in, const Refusal& refusal, httplib::Response& out) {
    Send(Service::Refuse(in.path, refusal), out);
    out.set_header("Connection", "close");
}

void Answer(Service& service, const httplib::Request& in, std::string body, httplib::Response& out) {
    const Request request{.Method = in.method,
                          .Path = in.path,
                          .Body = std::move(body),
                          .Authorization = in.get_header_value("Authorization"),
                          .SessionTicket = in.get_header_value("X-Authorization"),
                          .EntityToken = in.get_header_value("X-EntityToken")};
    Send(service.Handle(request, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())), out);
}

/// The library's own limit goes by Content-Length, which says nothing about a chunked or compressed body.
void ReadAndAnswer(Service& service, const httplib::Request& in, const httplib::ContentReader& read,
                   httplib::Response& out) {
    std::string body;
    bool fits = true;
    const bool whole = read([&](const char* bytes, size_t count) {
        fits = body.size() + count <= MaxBodySize;
        if (fits)
            body.append(bytes, count);
        return fits;
    });
    if (whole)
        Answer(service, in, std::move(body), out);
    else if (!fits || out.status == BodyTooLarge.Status)
        RefuseUnread(in, {BodyTooLarge, "The body is larger than 1 MiB."}, out);
    else
        RefuseUnread(in, {InvalidParams, "The body could not be read."}, out);
}

void Route(httplib::Server& http, Service& service) {
    http.set_pre_routing_handler([&service](const httplib::Request& in, httplib::Response& out) {
        if (in.method == "GET")
            Answer(service, in, "", out);
        else if ((in.method != "POST" && in.method != "PUT") || in.is_multipart_form_data())
            RefuseUnread(in, {InvalidParams, "Only GET, and POST or PUT of JSON, are served."}, out);
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto withBody = [&service](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& read) { ReadAndAnswer(service, in, read, out); };
    constexpr const char* anyPath = R"([\s\S]*)";
    http.Post(anyPath, withBody).Put(anyPath, withBody);
}

} // namespace

Listener::Listener(Service& service, const Options& options) : _port(options.Port) {
    if (options.Certificate.empty())
        _http = std::make_unique<GuardedServer<httplib::Server>>();
    else
        _http = std::make_unique<GuardedServer<httplib::SSLServer>>(options.Certificate.c_str(), options.Key.c_str());
    if (!_http->is_valid())
        throw std::runtime_error("The certificate and the key could not be read, or do not belong together.");

    Route(*_http, service);
    _http->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    _http->set_payload_max_length(MaxBodySize).set_tcp_nodelay(true);

    // In place of the library's SO_REUSEPORT, with which a second server would silently take half of the players.
    const auto listening = std::make_shared<int>(-1);
    _http->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    if (_port == 0)
        _port = _http->bind_to_any_port(options.Host);
    else if (!_http->bind_to_port(options.Host, _port))
        _port = -1;
    if (_port < 0)
        throw std::runtime_error(fmt::format("Could not listen on {}, port {}.", options.Host, options.Port));
    // The library lets only five connections wait, and a sixth would try again a whole second later.
    listen(*listening, SOMAXCONN);

    _accepting = std::thread([this] { _http->listen_after_bind(); });
    // Stopping has no effect before then.
    while (!_http->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    _http->stop();
    _accepting.join();
}

} // namespace QuillfenGames::Server

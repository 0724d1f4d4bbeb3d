#include "server/Listener.h"

#include "server/Connections.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include <thread>
#include <tuple>

namespace QuillfenGames::Server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// They only move bytes and parse headers; the service runs on the workers of Connections.
constexpr int IoThreads = 2;
// Files that the server needs besides its connections: the database, its journal, the log, the listening socket.
constexpr rlim_t OtherFiles = 64;

/// As many connections as the system lets the process open files, up to the default limit, after raising the
/// process's own limit as far as the system allows. Under a limit too small for that, half of it is kept for the rest.
Connections::Limits LiftedLimits() {
    rlimit files{};
    Connections::Limits limits;
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return limits;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur != RLIM_INFINITY)
        limits.Total =
            static_cast<int>(std::min<rlim_t>(limits.Total, files.rlim_cur - std::min(OtherFiles, files.rlim_cur / 2)));
    return limits;
}

std::optional<asio::ssl::context> TlsContext(const Listener::Options& options) {
    if (options.Certificate.empty())
        return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                    asio::ssl::context::no_compression);
    error_code error;
    if (tls.use_certificate_chain_file(options.Certificate, error) ||
        tls.use_private_key_file(options.Key, asio::ssl::context::pem, error) ||
        SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("The certificate and the key could not be read, or do not belong together.");
    return tls;
}

} // namespace

struct Listener::Parts {
    Parts(Service& service, const Options& options)
        : Tls(TlsContext(options)), Connections(service, Tls ? &*Tls : nullptr, LiftedLimits()) {}

    void Listen(const Options& options) {
        error_code error;
        const auto found = tcp::resolver(Io).resolve(options.Host, std::to_string(options.Port),
                                                     tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (error || found.empty())
            throw std::runtime_error(fmt::format("Could not find the address {}.", options.Host));
        const tcp::endpoint endpoint = found.begin()->endpoint();
        // SO_REUSEADDR, and not SO_REUSEPORT, with which a second server would silently take half of the players.
        if (Acceptor.open(endpoint.protocol(), error) ||
            Acceptor.set_option(tcp::acceptor::reuse_address(true), error) || Acceptor.bind(endpoint, error) ||
            Acceptor.listen(asio::socket_base::max_listen_connections, error))
            throw std::runtime_error(fmt::format("Could not listen on {}, port {}.", options.Host, options.Port));
    }

    /// On the strand, as is everything that touches the acceptor, so that an accept that had completed already when
    /// the stop came, or a pause that had ended, does not start the loop again.
    void Accept() {
        if (Stopped)
            return;
        Acceptor.async_accept(asio::make_strand(Io),
                              asio::bind_executor(Accepting, [this](const error_code& error, tcp::socket socket) {
                                  Accepted(error, std::move(socket));
                              }));
    }

    void Accepted(const error_code& error, tcp::socket socket) {
        if (Stopped)
            return;
        if (!error) {
            Connections.Serve(std::move(socket));
            return Accept();
        }
        // Out of files, most likely: try again once some connections have gone, rather than spin.
        Pause.expires_after(std::chrono::milliseconds(50));
        Pause.async_wait(asio::bind_executor(Accepting, [this](const error_code&) { Accept(); }));
    }

    void Stop() {
        Stopped = true;
        error_code ignored;
        std::ignore = Acceptor.close(ignored);
        Pause.cancel();
    }

    asio::io_context Io{IoThreads};
    std::optional<asio::ssl::context> Tls;
    Server::Connections Connections;
    asio::strand<asio::io_context::executor_type> Accepting = asio::make_strand(Io);
    tcp::acceptor Acceptor{Accepting};
    asio::steady_timer Pause{Accepting};
    bool Stopped = false;
    asio::executor_work_guard<asio::io_context::executor_type> Working = asio::make_work_guard(Io);
    std::vector<std::thread> Threads;
};

Listener::Listener(Service& service, const Options& options) : _parts(std::make_unique<Parts>(service, options)) {
    _parts->Listen(options);
    _port = _parts->Acceptor.local_endpoint().port();
    asio::post(_parts->Accepting, [this] { _parts->Accept(); });
    for (int i = 0; i < IoThreads; ++i)
        _parts->Threads.emplace_back([this] { _parts->Io.run(); });
}

// NOLINTNEXTLINE(bugprone-exception-escape): only a want of memory or of threads could throw here.
Listener::~Listener() {
    asio::post(_parts->Accepting, [this] { _parts->Stop(); });
    _parts->Connections.Stop();
    _parts->Working.reset();
    for (std::thread& thread : _parts->Threads)
        thread.join();
}

} // namespace QuillfenGames::Server

// What a client sends on one connection, read by the server's own connections and answered by its service. Whatever
// comes, the answers are HTTP, none of them a failure of the server, and nothing follows one that closes the
// connection: what came after its request was never read as another. Each input follows a request that must be
// answered, on a loopback TCP connection as a client's, so that a server that answers nothing fails.
#include "fuzz/Fuzzing.h"
#include "server/Connections.h"

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/http.hpp>
#include <netinet/in.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace QuillfenGames;
using namespace QuillfenGames::Server;
namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

/// Sent before each input; with no advert to give, the server answers it 404 and keeps the connection.
constexpr std::string_view Known = "GET /ads/known HTTP/1.1\r\nHost: fuzz\r\n\r\n";

sockaddr_in Loopback(uint32_t host, uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    address.sin_addr.s_addr = htonl(host);
    return address;
}

/// Whether a connection that a signal interrupted has been made meanwhile. The fuzzer's timer interrupts calls that
/// wait, every few seconds.
bool Connected(int socket) {
    if (errno != EINTR)
        return false;
    pollfd writable{.fd = socket, .events = POLLOUT, .revents = 0};
    while (poll(&writable, 1, -1) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

/// A service of its own, and a port on the loopback address, for all inputs.
struct Served {
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("fuzz-listener-" + std::to_string(getpid()));
    std::unique_ptr<Service> Answers;
    int Listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address = Loopback(INADDR_LOOPBACK, 0);

    Served() {
        spdlog::set_level(spdlog::level::off);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Answers = std::make_unique<Service>(Folder / "server.sqlite");
        socklen_t length = sizeof Address;
        if (bind(Listening, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0 || listen(Listening, 16) != 0 ||
            getsockname(Listening, reinterpret_cast<sockaddr*>(&Address), &length) != 0)
            Fuzzing::Broken("No port on the loopback address.");
    }
    ~Served() {
        close(Listening);
        std::filesystem::remove_all(Folder);
    }

    /// The client's end and the server's. The client, which ends first, is left waiting out the end of each connection,
    /// so it comes from each of the loopback addresses in turn, lest it run out of ports.
    std::pair<int, int> Connect() {
        static uint32_t turn = 0;
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in from = Loopback(INADDR_LOOPBACK + 1 + turn++ % 250, 0);
        if (bind(client, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            (connect(client, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 && !Connected(client)))
            Fuzzing::Broken("No connection on the loopback address.");
        int server = -1;
        while ((server = accept4(Listening, nullptr, nullptr, SOCK_CLOEXEC)) < 0 && errno == EINTR) {
        }
        if (server < 0)
            Fuzzing::Broken("No connection on the loopback address.");
        return {client, server};
    }
};

/// Everything that the server sends back on one connection until it closes it. The connections, their thread and their
/// workers are made for the one input and gone after it, as a server's are when it stops, so that nothing of theirs
/// outlives it: OpenSSL keeps some memory for each thread that runs the service until the thread ends.
std::string Exchange(Served& served, std::string_view sent) {
    const auto [client, server] = served.Connect();
    asio::io_context io{1};
    Connections open(*served.Answers, nullptr, Connections::Limits{});
    asio::post(io, [&io, &open, end = server] {
        asio::ip::tcp::socket socket(asio::make_strand(io));
        socket.assign(asio::ip::tcp::v4(), end);
        open.Serve(std::move(socket));
    });
    std::thread thread([&io] { io.run(); });

    // The server may stop reading, and close, before it has everything.
    for (size_t at = 0; at < sent.size();) {
        const ssize_t written = send(client, sent.data() + at, sent.size() - at, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        at += static_cast<size_t>(written);
    }
    shutdown(client, SHUT_WR);
    std::string received;
    char bytes[4096];
    for (ssize_t count = 0; (count = recv(client, bytes, sizeof bytes, 0)) > 0 || (count < 0 && errno == EINTR);)
        if (count > 0)
            received.append(bytes, static_cast<size_t>(count));
    close(client);
    thread.join();
    return received;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Served server;
    const std::string received = Exchange(server, std::string(Known).append(Fuzzing::Bytes(data, size)));

    if (received.empty())
        Fuzzing::Broken("Nothing came back, not even the answer to the request before the input.");
    std::string_view rest = received;
    for (bool first = true; first || !rest.empty(); first = false) {
        http::response_parser<http::string_body> parser;
        parser.eager(true);
        boost::system::error_code error;
        const size_t used = parser.put(asio::buffer(rest.data(), rest.size()), error);
        if (error || !parser.is_done())
            Fuzzing::Broken("An answer is not HTTP, or is cut short.", received);
        rest.remove_prefix(used);
        const http::response<http::string_body>& answer = parser.get();
        if (first && (answer.result_int() != 404 || !answer.keep_alive()))
            Fuzzing::Broken("The request before the input was not answered as it should be.", received);
        if (answer.result_int() >= 500)
            Fuzzing::Broken("A request made the server fail.", received);
        if (answer.result_int() >= 200 && !answer.keep_alive() && !rest.empty())
            Fuzzing::Broken("Something was answered after an answer that closes the connection.", received);
    }
    return 0;
}

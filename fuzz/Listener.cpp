// What a client sends on one connection, read by the server's own connections and answered by its service. Whatever
// comes, the answers are HTTP, none of them a failure of the server, and nothing follows one that closes the
// connection: what came after its request was never read as another.
#include "fuzz/Fuzzing.h"
#include "server/Connections.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/http.hpp>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace QuillfenGames;
using namespace QuillfenGames::Server;
namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

/// A service of its own, for all inputs.
struct Served {
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("fuzz-listener-" + std::to_string(getpid()));
    std::unique_ptr<Service> Answers;

    Served() {
        spdlog::set_level(spdlog::level::off);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Answers = std::make_unique<Service>(Folder / "server.sqlite");
    }
    ~Served() { std::filesystem::remove_all(Folder); }
};

/// Everything that the server sends back on one connection until it closes it. The connections, their thread and their
/// workers are made for the one input and gone after it, as a server's are when it stops, so that nothing of theirs
/// outlives it: OpenSSL keeps some memory for each thread that runs the service until the thread ends.
std::string Exchange(Service& service, std::string_view sent) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        Fuzzing::Broken("No socket pair.");
    asio::io_context io{1};
    Connections open(service, nullptr, Connections::Limits{});
    asio::post(io, [&io, &open, end = ends[1]] {
        asio::ip::tcp::socket socket(asio::make_strand(io));
        socket.assign(asio::ip::tcp::v4(), end);
        open.Serve(std::move(socket));
    });
    std::thread thread([&io] { io.run(); });

    // The server may stop reading, and close, before it has everything.
    for (size_t at = 0; at < sent.size();) {
        const ssize_t written = send(ends[0], sent.data() + at, sent.size() - at, MSG_NOSIGNAL);
        if (written <= 0)
            break;
        at += static_cast<size_t>(written);
    }
    shutdown(ends[0], SHUT_WR);
    std::string received;
    char bytes[4096];
    for (ssize_t count = 0; (count = recv(ends[0], bytes, sizeof bytes, 0)) > 0;)
        received.append(bytes, static_cast<size_t>(count));
    close(ends[0]);
    thread.join();
    return received;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Served server;
    const std::string received = Exchange(*server.Answers, Fuzzing::Bytes(data, size));

    std::string_view rest = received;
    while (!rest.empty()) {
        http::response_parser<http::string_body> parser;
        parser.eager(true);
        boost::system::error_code error;
        const size_t used = parser.put(asio::buffer(rest.data(), rest.size()), error);
        if (error || !parser.is_done())
            Fuzzing::Broken("An answer is not HTTP, or is cut short.", received);
        rest.remove_prefix(used);
        const http::response<http::string_body>& answer = parser.get();
        if (answer.result_int() >= 500)
            Fuzzing::Broken("A request made the server fail.", received);
        if (answer.result_int() >= 200 && !answer.keep_alive() && !rest.empty())
            Fuzzing::Broken("Something was answered after an answer that closes the connection.", received);
    }
    return 0;
}

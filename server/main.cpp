#include "server/Listener.h"

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <fstream>
#include <regex>

using namespace QuillfenGames::Server;

namespace {

/// Reads "host:port" or "[IPv6 address]:port", and returns the host as it was written.
std::string ReadAddress(const std::string& address, Listener::Options& options) {
    std::smatch parts;
    if (!std::regex_match(address, parts, std::regex(R"((\[(.+)\]|[^:]+):(\d{1,5}))")) || std::stoi(parts[3]) > 65535)
        throw std::runtime_error("--listen takes a host and a port, such as 127.0.0.1:7480.");
    options.Host = parts[parts[2].matched ? 2 : 1];
    options.Port = std::stoi(parts[3]);
    return parts[1];
}

std::string ReadAdvert(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream file(path, std::ios::binary);
    std::string picture{std::istreambuf_iterator(file), {}};
    if (!picture.starts_with("\x89PNG"))
        throw std::runtime_error(path + " is not a PNG file.");
    return picture;
}

} // namespace

int main(int argc, char** argv) try {
    // Answers and bodies of a MiB come in bursts. By itself glibc raises its threshold for mapping memory to the
    // largest block freed so far, and then keeps blocks of that size once they are freed: a fixed threshold hands every
    // large block back to the system as it is freed. Fixing it fixes the threshold for trimming too, which at its
    // default would have the arenas of small blocks shrink and grow again with every request.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    std::string database;
    std::string address = "127.0.0.1:7480";
    std::string advert;
    Listener::Options options;

    CLI::App app("Sign-in, leaderboards and ghosts for VeltrimPlok.");
    app.add_option("--database", database, "The SQLite file, created if it is missing")->required();
    app.add_option("--listen", address, "Host and port; port 0 takes any free one")->capture_default_str();
    auto* cert = app.add_option("--cert", options.Certificate, "Certificate chain for TLS (PEM)");
    auto* key = app.add_option("--key", options.Key, "Its private key (PEM)");
    cert->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(cert);
    app.add_option("--advert", advert, "The PNG picture shown between levels")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    const std::string host = ReadAddress(address, options);

    // Blocked before there is another thread, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    spdlog::flush_on(spdlog::level::info);

    Service service(database, ReadAdvert(advert));
    const Listener listener(service, options);
    spdlog::info("Listening on {}://{}:{}", options.Certificate.empty() ? "http" : "https", host, listener.Port());

    int received = 0;
    sigwait(&endings, &received);
    spdlog::info("Stopping.");
    return 0;
} catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    return 1;
}

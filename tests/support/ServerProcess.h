#pragma once

#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

namespace QuillfenGames::Testing {

/// The real veltrimplok-server on a free port of the loopback address, with a database of its own.
class ServerProcess {
public:
    /// The server built beside this program.
    static std::filesystem::path BuiltBeside() {
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltrimplok-server");
    }

    /// The one built beside this program, unless told another.
    explicit ServerProcess(std::filesystem::path executable = BuiltBeside()) : _executable(std::move(executable)) {}
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(SIGKILL); }

    /// Returns once it listens. Started again, it has the same port and database.
    void Start(const std::vector<std::string>& options = {}) {
        const bool portChosen = _port != 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!portChosen)
                _port = UnusedPort();
            if (TryStart(options))
                return;
            if (portChosen)
                break;
        }
        throw std::runtime_error("The server did not start: " + Log());
    }

    /// Makes a self-signed certificate for 127.0.0.1, and serves TLS with it.
    void StartWithTls() {
        const std::string key = _folder.Path() / "key.pem";
        Launch({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", CertificateFile()});
        Wait();
        Start({"--cert", CertificateFile(), "--key", key});
    }

    /// Whether it ended by itself, with exit code 0.
    bool Stop(int signal) { return _id != 0 && kill(_id, signal) == 0 && Wait(); }
    /// Whether it ended by itself, with exit code 0, within the time after the signal; if not, it is left running.
    bool StopWithin(int signal, std::chrono::milliseconds time) {
        if (_id == 0 || kill(_id, signal) != 0)
            return false;
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id) {
                _id = 0;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t Id() const { return _id; }
    int Port() const { return _port; }
    const std::string& Url() const { return _url; }
    std::filesystem::path DatabaseFile() const { return _folder.Path() / "server.db"; }
    std::filesystem::path CertificateFile() const { return _folder.Path() / "cert.pem"; }
    std::string Log() const { return _folder.Read("log"); }
    /// The log, the database and its journal.
    std::string EverythingWritten() const { return Log() + _folder.Read("server.db") + _folder.Read("server.db-wal"); }

private:
    bool TryStart(const std::vector<std::string>& options) {
        std::vector<std::string> words{_executable, "--database", DatabaseFile(), "--listen",
                                       "127.0.0.1:" + std::to_string(_port)};
        words.insert(words.end(), options.begin(), options.end());

        const size_t logged = Log().size();
        Launch(words);
        const std::regex listening(R"(Listening on (\S+:(\d+))\n)");
        for (int waited = 0; waited < 3000; ++waited) {
            const std::string news = Log().substr(logged);
            if (std::smatch found; std::regex_search(news, found, listening)) {
                _url = found[1];
                return true;
            }
            if (waitpid(_id, nullptr, WNOHANG) == _id) {
                _id = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// A free port below the range that the system hands out to outgoing connections, so that a server
    /// started again on it doesn't find it taken by some client in the meantime.
    static int UnusedPort() {
        // Not seeded by the process id: tests started one after another would draw the same ports.
        static std::mt19937 draw(std::random_device{}());
        for (;;) {
            const int port = std::uniform_int_distribution(20000, 32000)(draw);
            const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool free = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(probe);
            if (free)
                return port;
        }
    }

    void Launch(std::vector<std::string> words) {
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        const int log = open((_folder.Path() / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves no server behind.
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        close(log);
        if (child < 0)
            throw std::runtime_error("Could not start " + words[0]);
        _id = child;
    }

    bool Wait() {
        int status = 0;
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::filesystem::path _executable;
    TempFolder _folder;
    pid_t _id = 0;
    int _port = 0;
    std::string _url;
};

} // namespace QuillfenGames::Testing

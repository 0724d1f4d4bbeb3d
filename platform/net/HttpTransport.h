#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QuillfenGames {

struct HttpResponse;

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// Makes of the answer what the caller needs, off the main thread where the transport has a thread of its own,
    /// since reading a large answer can take longer than a frame. It must touch nothing but the answer.
    std::function<std::any(const HttpResponse&)> Reader;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    /// What went wrong, unless it succeeded.
    std::string Error;
    /// What the request's reader made of the answer; empty if the transport did not run it, or if it failed.
    std::any Read;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
};

/// Runs the request's reader, if it has one. Whatever a reader throws, the answer becomes an error with nothing
/// left to read, so that the caller does not read a large answer again, on its own thread, only to fail once more.
HttpResponse ReadAnswer(const HttpRequest& request, HttpResponse response);

/// The device that carries requests. Every transfer that is begun ends, once, and neither call waits for the network.
/// A transport runs a request's reader, if it can, before the transfer counts as ended.
class HttpTransport {
public:
    using Ended = std::pair<uint64_t, HttpResponse>;

    virtual ~HttpTransport() = default;

    virtual void Begin(uint64_t id, HttpRequest request) = 0;
    /// The transfers that have ended since the last call, by id.
    virtual std::vector<Ended> TakeEnded() = 0;
};

} // namespace QuillfenGames

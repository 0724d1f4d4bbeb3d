#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QuillfenGames {

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    /// What went wrong, unless it succeeded.
    std::string Error;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
};

/// The device that carries requests. Every transfer that is begun ends, once, and neither call waits for the network.
class HttpTransport {
public:
    using Ended = std::pair<uint64_t, HttpResponse>;

    virtual ~HttpTransport() = default;

    virtual void Begin(uint64_t id, HttpRequest request) = 0;
    /// The transfers that have ended since the last call, by id.
    virtual std::vector<Ended> TakeEnded() = 0;
};

} // namespace QuillfenGames

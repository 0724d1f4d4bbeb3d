#pragma once

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace QuillfenGames {

struct TransferRules {
    /// A transfer that has not ended by then fails.
    std::chrono::milliseconds TimeLimit = std::chrono::seconds(10);
    size_t MaxAnswerSize = 4 << 20;
    /// A PEM file of the authorities to trust. Empty for the system's.
    std::filesystem::path Authorities;
};

/// The real network. It checks certificates, follows no redirection, and speaks plain HTTP only to this machine.
/// The work is done on a thread of its own, as one TLS handshake can take longer than a frame.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(TransferRules rules = {});
    /// Abandons the transfers that are under way.
    ~CurlTransport() override;

    void Begin(uint64_t id, HttpRequest request) override;
    std::vector<Ended> TakeEnded() override;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace QuillfenGames

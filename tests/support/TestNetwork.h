#pragma once

#include "platform/net/CurlTransport.h"

#include <functional>
#include <thread>

namespace QuillfenGames::Testing {

/// The real network, made to answer in the very next frame however fast the stepped clock runs. A test can answer in
/// a peer's place, and see what was sent.
class TestNetwork final : public HttpTransport {
public:
    explicit TestNetwork(TransferRules rules = {}) : _real(std::move(rules)) {}

    void Begin(uint64_t id, HttpRequest request) override {
        Sent.push_back(request);
        for (const auto& [text, response] : Forgeries) {
            if (Mentions(request, text)) {
                _ended.emplace_back(id, ReadAnswer(request, response));
                return;
            }
        }
        ++_underWay;
        _real.Begin(id, std::move(request));
    }

    std::vector<Ended> TakeEnded() override {
        for (; _underWay > 0; std::this_thread::sleep_for(std::chrono::microseconds(200))) {
            for (Ended& ended : _real.TakeEnded()) {
                _ended.push_back(std::move(ended));
                --_underWay;
            }
        }
        return IsStalled ? std::vector<Ended>() : std::exchange(_ended, {});
    }

    /// How many requests had the text in their address or body.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(Sent, [&](const auto& sent) { return Mentions(sent, text); }));
    }

    std::vector<HttpRequest> Sent;
    /// A request with the text in its address or body gets this answer, and goes nowhere.
    std::map<std::string, HttpResponse> Forgeries;
    /// Answers are held back.
    bool IsStalled = false;

private:
    static bool Mentions(const HttpRequest& request, std::string_view text) {
        return (request.Url + request.Body).find(text) != std::string::npos;
    }

    CurlTransport _real;
    int _underWay = 0;
    std::vector<Ended> _ended;
};

} // namespace QuillfenGames::Testing

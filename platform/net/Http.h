#pragma once

#include "platform/base/System.h"
#include "platform/net/HttpTransport.h"

#include <map>
#include <memory>
#include <optional>

namespace QuillfenGames {

/// A request under way, which a routine can await. Dropping it, as when the routine's owner goes, drops the answer
/// but does not take the request back.
class HttpTransfer {
public:
    using Slot = std::shared_ptr<std::optional<HttpResponse>>;

    explicit HttpTransfer(Slot response) : _response(std::move(response)) {}

    bool IsDone() const { return _response->has_value(); }
    /// Taken once, by the routine that awaits it: what was read of a large answer may be large too.
    HttpResponse Result() { return std::move(_response->value()); }

private:
    Slot _response;
};

///     const HttpResponse response = co_await Http::Send({.Url = url});
class Http : public System<Http> {
public:
    /// Without a transport, every request fails.
    explicit Http(HttpTransport* transport) : _transport(transport) {}

    /// The answer, or the failure, comes in a later frame.
    static HttpTransfer Send(HttpRequest request);

    void DeliverAnswers();

private:
    HttpTransport* _transport;
    std::map<uint64_t, HttpTransfer::Slot> _underWay;
};

} // namespace QuillfenGames

/*
 * Matches answers to the routines that await them. Send files a shared slot under a new id and
 * hands the request to the transport; DeliverAnswers fills the slot and forgets the id. ReadAnswer
 * is for transports to call before they report an answer.
 */
#include "platform/net/Http.h"

namespace QuillfenGames {

HttpResponse ReadAnswer(const HttpRequest& request, HttpResponse response) {
    if (!request.Reader)
        return response;
    try {
        response.Read = request.Reader(response);
    } catch (...) {
        return {.Error = "The answer could not be read."};
    }
    return response;
}

HttpTransfer Http::Send(HttpRequest request) {
    // Counted by the process, since a transport may outlive an engine with transfers still under way.
    static uint64_t lastId = 0;

    Http& http = Get();
    const auto slot = std::make_shared<std::optional<HttpResponse>>();
    http._underWay[++lastId] = slot;
    if (http._transport)
        http._transport->Begin(lastId, std::move(request));
    return HttpTransfer(slot);
}

void Http::DeliverAnswers() {
    if (_underWay.empty())
        return;
    if (!_transport) {
        for (const auto& [id, slot] : std::exchange(_underWay, {}))
            *slot = HttpResponse{.Error = "There is no network."};
        return;
    }
    for (auto& [id, response] : _transport->TakeEnded()) {
        // An id that is not listed, such as one begun by an earlier Http on the same transport, is
        // passed over.
        if (auto waiting = _underWay.extract(id))
            *waiting.mapped() = std::move(response);
    }
}

} // namespace QuillfenGames

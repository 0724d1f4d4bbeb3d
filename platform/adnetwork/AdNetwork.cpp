/*
 * Fetches advert pictures over HTTP and decodes them on the network's thread, while the coroutine
 * that asked waits on the main one. Initialize supplies the server and view that later loads use.
 */
#include "platform/adnetwork/AdNetwork.h"

#include "platform/graphics/Bitmap.h"
#include "platform/net/Http.h"

namespace QuillfenGames {

void AdNetwork::Initialize(std::string serverUrl, Template<AdView> view, Callback<> onComplete) {
    Get()._serverUrl = std::move(serverUrl);
    Get()._view = view;
    Report(std::move(onComplete));
}

Task<AdNetwork::Fetched> AdNetwork::_Fetch(std::string unitId) {
    HttpRequest request{.Url = _serverUrl + "/ads/" + unitId};
    request.Headers.emplace_back("X-Max-Ad-Content-Rating", EnumName(_configuration.Rating));
    HttpResponse response = co_await Http::Send(std::move(request));

    // Shared, because the posted work holds its own reference to the result while this coroutine
    // waits.
    const auto fetched = std::make_shared<Fetched>();
    const auto decode = [this, fetched, response = std::move(response)] {
        try {
            if (!response.Succeeded()) {
                fetched->Error = response.Error;
                return;
            }
            // The same bytes reuse the decoded picture if an advert still holds it; otherwise lock
            // gives null and the file is decoded again.
            if (response.Body == _lastDecoded.Png)
                fetched->Picture = _lastDecoded.Picture.lock();
            if (!fetched->Picture) {
                fetched->Picture = std::make_shared<const Bitmap>(Bitmap::FromPng(response.Body));
                _lastDecoded = {response.Body, fetched->Picture};
            }
        } catch (const std::exception& error) {
            fetched->Error = error.what();
        }
    };
    const Tracked waiting;
    bool isReported = false;
    // The report runs on the main thread after decode has finished, so isReported needs no lock
    // and the result is complete once it is set.
    _thread.Post(decode, {&waiting, [&] { isReported = true; }});
    co_await Until([&] { return isReported; });
    co_return std::move(*fetched);
}

} // namespace QuillfenGames

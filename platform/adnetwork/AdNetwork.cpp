#include "platform/adnetwork/AdNetwork.h"

#include "platform/net/Http.h"

namespace QuillfenGames {
namespace {

/// A few bytes of PNG can unpack to gigabytes, so the size in its header is looked at first.
bool IsOfSensibleSize(std::string_view png) {
    constexpr size_t WidthAt = 16, HeightAt = 20;
    const auto isAtMost4095 = [&](size_t at) {
        return png[at] == 0 && png[at + 1] == 0 && static_cast<uint8_t>(png[at + 2]) < 16;
    };
    return png.size() >= 24 && isAtMost4095(WidthAt) && isAtMost4095(HeightAt);
}

} // namespace

void AdNetwork::Initialize(std::string serverUrl, Template<AdView> view, Callback<> onComplete) {
    Get()._serverUrl = std::move(serverUrl);
    Get()._view = view;
    Report(std::move(onComplete));
}

Task<AdNetwork::Fetched> AdNetwork::_Fetch(std::string unitId) {
    HttpRequest request{.Url = _serverUrl + "/ads/" + unitId};
    request.Headers.emplace_back("X-Max-Ad-Content-Rating", EnumName(_configuration.Rating));
    HttpResponse response = co_await Http::Send(std::move(request));

    const auto fetched = std::make_shared<Fetched>();
    const auto decode = [fetched, response = std::move(response)] {
        try {
            if (!response.Succeeded())
                fetched->Error = response.Error;
            else if (!IsOfSensibleSize(response.Body))
                fetched->Error = "The advert is no picture of a sensible size.";
            else
                fetched->Picture = Bitmap::FromPng(response.Body);
        } catch (const std::exception& error) {
            fetched->Error = error.what();
        }
    };
    const Tracked waiting;
    bool isReported = false;
    _thread.Post(decode, {&waiting, [&] { isReported = true; }});
    co_await Until([&] { return isReported; });
    co_return std::move(*fetched);
}

} // namespace QuillfenGames

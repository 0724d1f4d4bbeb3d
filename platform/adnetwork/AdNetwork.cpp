#include "platform/adnetwork/AdNetwork.h"

#include "platform/graphics/Bitmap.h"
#include "platform/net/Http.h"

namespace QuillfenGames {
namespace {

/// A few bytes of PNG can unpack to gigabytes, so the size in its header is looked at first. A side of 4095 is more
/// than any screen needs, and keeps one advert under 64 MiB of pixels.
bool IsOfSensibleSize(std::string_view png) {
    constexpr uint32_t largestSide = 4095;
    const std::optional<PngHeader> header = PngHeader::Read(png);
    return header && header->Width <= largestSide && header->Height <= largestSide;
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
                fetched->Error = "The advert is no PNG picture of a sensible size.";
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

#pragma once

#include "platform/adnetwork/FullScreenAd.h"
#include "platform/adnetwork/ReportThread.h"

namespace QuillfenGames {

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

/// Stands in for a mobile ads SDK: an advert is a picture from `GET <server>/ads/<unit id>`.
/// Every callback comes from the network's own thread, and is handed to the main thread before it runs.
class AdNetwork : public System<AdNetwork>, public Tracked {
public:
    /// Either the advert or the error's text.
    template <class Ad>
    using LoadCallback = Callback<std::shared_ptr<Ad>, std::string>;

    struct RequestConfiguration {
        MaxAdContentRating Rating = MaxAdContentRating::Unspecified;
    };

    static void SetRequestConfiguration(RequestConfiguration configuration) { Get()._configuration = configuration; }
    /// Adverts are shown in copies of `view`.
    static void Initialize(std::string serverUrl, Template<AdView> view, Callback<> onComplete);

    template <class Ad>
    static void Load(const std::string& unitId, LoadCallback<Ad> callback) {
        Routines::Start(Get()._Load(unitId, callback), callback.Owner());
    }

    static void Report(Callback<> report) { Get()._thread.Post({}, std::move(report)); }
    void DeliverReports() { _thread.Deliver(); }

private:
    struct Fetched {
        std::shared_ptr<const Bitmap> Picture;
        std::string Error;
    };
    /// The last picture decoded, while an advert still holds it. Each load of a cache that is filled brings the same
    /// file, as our server has one advert, and one copy of its pixels serves them all. The network's thread's own.
    struct Decoded {
        std::string Png;
        std::weak_ptr<const Bitmap> Picture;
    };

    template <class Ad>
    Routine _Load(std::string unitId, LoadCallback<Ad> callback) {
        Fetched fetched = co_await _Fetch(unitId);
        callback(fetched.Picture ? std::make_shared<Ad>(unitId, std::move(fetched.Picture), _view) : nullptr,
                 fetched.Error);
    }

    Task<Fetched> _Fetch(std::string unitId);

    RequestConfiguration _configuration;
    std::string _serverUrl;
    Template<AdView> _view;
    Decoded _lastDecoded;
    ReportThread _thread;
};

} // namespace QuillfenGames

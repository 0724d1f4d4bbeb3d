/*
 * Keeps queues of loaded adverts and shows the oldest on request. RefreshCache empties the queues
 * and starts new loads; it runs after a resize has settled, when the cache is an hour old and on
 * entering offline mode, and is also handed to the network's initialisation. Load results arrive
 * later through callbacks that fill the queues. Showing takes an advert out, orders its
 * replacement and leaves the rest to the _Show coroutine.
 */
#include "ads/providers/OnlineAdProvider.h"

#include "ads/api/IAdManager.h"
#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr std::chrono::minutes CacheLife(60);
/// A window's edge passes through many widths while it is dragged, and only the last one needs adverts.
constexpr double SecondsForWidthToSettle = 1;

// The queue must not be empty, as front and pop are undefined then; both callers test for that
// first.
template <class T>
T TakeOldest(std::queue<T>& queue) {
    T oldest = std::move(queue.front());
    queue.pop();
    return oldest;
}

} // namespace

void OnlineAdProvider::Start() {
    m_screenWidth = Screen::Width();
    PlayModeController::Instance()->RegisterOnEnterOnlineMode(this, &OnlineAdProvider::InitializeService, 1);
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &OnlineAdProvider::RefreshCache, 1);
}

void OnlineAdProvider::InitializeService() {
    AdNetwork::SetRequestConfiguration({MaxAdContentRating::G});
    AdNetwork::Initialize(BuildSettings::Text("serverUrl"), m_adViewTemplate, {this, &OnlineAdProvider::RefreshCache});
    ServiceLocator::Current().Replace(*this);
}

// Each change of width restarts the one-second wait: changes at 0, 0.4 and 0.9 seconds give a
// single refresh at about 1.9. The cache's age is looked at only in steps where the width has
// stayed the same.
void OnlineAdProvider::PhysicsStep() {
    if (m_screenWidth != Screen::Width()) {
        m_screenWidth = Screen::Width();
        _refreshAfterResize.Stop();
        _refreshAfterResize =
            Routines::After(SecondsForWidthToSettle, {this, &OnlineAdProvider::RefreshCache}, Clock::Real);
    } else if (std::chrono::system_clock::now() - m_adTimeStamp >= CacheLife) {
        RefreshCache();
    }
}

void OnlineAdProvider::RefreshCache() {
    // Replacing the owner drops the loads still under way, whose adverts would otherwise land in
    // the queues emptied below.
    _loads.emplace();
    m_interstitialAdQueue = {};
    m_rewardedAdQueue = {};
    // Set before the offline return as well, or PhysicsStep would find the cache expired in every
    // step while offline.
    m_adTimeStamp = std::chrono::system_clock::now();
    // Offline nothing is fetched. Going online again refreshes the cache anyway.
    if (PlayModeController::Instance()->ActivePlayMode() == PlayModeController::PlayMode::Offline)
        return;
    for (int i = 0; i < m_adBufferSize; ++i)
        LoadInterstitialAd();
}

void OnlineAdProvider::LoadInterstitialAd() {
    Log::Info("Loading the interstitial ad.");
    // A null advert means that the load failed. The switch lets the fallback register itself as
    // provider, so later requests go there until this provider's InitializeService runs again.
    const auto onLoaded = [this](std::shared_ptr<InterstitialAd> ad, std::string error) {
        if (!ad) {
            Log::Error("interstitial ad failed to load an ad with error : {}", error);
            Service<IAdManager>().SwitchToFallbackAdProvider();
            return;
        }
        Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
        m_interstitialAdQueue.push(std::move(ad));
    };
    AdNetwork::Load<InterstitialAd>(m_adUnitId, {&*_loads, onLoaded});
}

void OnlineAdProvider::LoadRewardedAd() {
    const auto onLoaded = [this](std::shared_ptr<RewardedAd> ad, std::string error) {
        if (!ad) {
            Log::Error("Rewarded ad failed to load an ad with error : {}", error);
            return;
        }
        Log::Info("Rewarded ad loaded with response : {}", ad->ResponseInfo());
        m_rewardedAdQueue.push(std::move(ad));
    };
    AdNetwork::Load<RewardedAd>(m_adUnitId, {&*_loads, onLoaded});
}

void OnlineAdProvider::ShowInterstitialAd(Callback<> callback) {
    if (m_interstitialAdQueue.empty()) {
        Log::Error("No InterstitialAd available!");
        return callback();
    }
    const auto ad = TakeOldest(m_interstitialAdQueue);
    // Ordered before the readiness test, so that an advert that turns out unusable is replaced
    // too.
    LoadInterstitialAd();
    if (!ad->CanShowAd()) {
        Log::Error("Interstitial ad is not ready yet.");
        return callback();
    }
    Log::Info("Showing interstitial ad.");
    // The routine and the lambda each hold a share of the advert, which has left the queue and
    // must outlive this call.
    Routines::Start(_Show(ad, "Interstitial", [ad] { ad->Show(); }, std::move(callback)));
}

void OnlineAdProvider::ShowRewardedAd(Callback<> callback) {
    if (m_rewardedAdQueue.empty()) {
        Log::Error("No cached rewarded ad available!");
        return callback();
    }
    const auto ad = TakeOldest(m_rewardedAdQueue);
    LoadRewardedAd();
    if (!ad->CanShowAd()) {
        Log::Error("Rewarded ad can not be shown!");
        return callback();
    }
    Routines::Start(_Show(ad, "Rewarded", [ad] { ad->Show({}); }, std::move(callback)));
}

// Takes its arguments by value because the coroutine outlives the call that starts it. The two
// kinds of advert are shown by different calls, so the caller passes that step as `open`.
Routine OnlineAdProvider::_Show(std::shared_ptr<FullScreenAd> ad, std::string kind, std::function<void()> open,
                                Callback<> callback) {
    co_await m_adUtilities->ShowLoadingScreen();

    const Tracked waiting;
    bool isDone = false;
    // Both handlers are added before open(), so that not even an immediate result is missed. They
    // write to locals by reference, which stay valid because the coroutine waits here for isDone.
    ad->onClosed.Add(&waiting, [&] {
        Log::Info("{} Ad full screen content closed.", kind);
        isDone = true;
    });
    ad->onFailed.Add(&waiting, [&](std::string error) {
        Log::Error("{} ad failed to open full screen content with error : {}", kind, error);
        // A failure ends the wait just as closing does, so the caller gets its callback and the
        // mask goes.
        isDone = true;
    });
    open();
    co_await Until([&] { return isDone; });

    co_await m_adUtilities->DestroyLoadingScreen();
    ad->Destroy();
    callback();
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Stands between the game and whichever IAdProvider is registered at the moment of a request.
 * ShowAd decides: a granted request hands its callback on to the provider, and a refused one runs
 * it through Skip, so the caller can go on either way.
 */
#include "ads/manager/AdManager.h"

#include "ads/api/IAdProvider.h"
#include "core/api/ServiceLocator.h"
#include "platform/storage/KeyValueStore.h"

namespace QuillfenGames::VeltrimPlok {

void AdManager::Wake() {
    ServiceLocator::Current().Register(*this);
    m_counter = KeyValueStore::GetInt(m_counterKeyName);
}

void AdManager::ShowInterstitialAd(Callback<> callback) {
    if (ShowAd(false))
        Service<IAdProvider>().ShowInterstitialAd(std::move(callback));
    else
        Skip(callback);
}

void AdManager::ShowRewardedAd(Callback<> callback) {
    if (ShowAd(false))
        Service<IAdProvider>().ShowRewardedAd(std::move(callback));
    else
        Skip(callback);
}

void AdManager::SwitchToFallbackAdProvider() {
    Log::Info("Swizching to fallback ad provider!");
    if (auto* fallback = m_fallbackAdProvider->Find<IAdProvider>())
        fallback->InitializeService();
}

bool AdManager::ShowAd(bool rewarded) {
    if (rewarded)
        return true;
    // With an interval of 4, counts 0, 1 and 2 refuse and become 1, 2 and 3; count 3 grants and
    // goes back to 0.
    const bool isDue = m_counter >= m_adIntervall - 1;
    m_counter = isDue ? 0 : m_counter + 1;
    KeyValueStore::SetInt(m_counterKeyName, m_counter);
    return isDue;
}

void AdManager::Skip(const Callback<>& callback) {
    if (callback)
        callback();
    else
        Log::Warning("callback is null!");
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "ads/api/IAdManager.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Lets every so many requests through to the registered source. The count outlasts the process.
class AdManager final : public Component, public IAdManager {
public:
    void Describe(Fields& fields) override {
        fields("m_counterKeyName", m_counterKeyName);
        fields("m_adIntervall", m_adIntervall);
        fields("m_fallbackAdProvider", m_fallbackAdProvider);
    }

    void ShowInterstitialAd(Callback<> callback) override;
    void ShowRewardedAd(Callback<> callback) override;
    void SwitchToFallbackAdProvider() override;

private:
    void Wake() override;
    /// Counts the request, unless it is a rewarded one, which is always due.
    bool ShowAd(bool rewarded);
    static void Skip(const Callback<>& callback);

    std::string m_counterKeyName = "VP_AD_COUNTER";
    int m_adIntervall = 4;
    Ref<SceneObject> m_fallbackAdProvider;
    /// Requests since the last advert.
    int m_counter = 0;
};

} // namespace QuillfenGames::VeltrimPlok

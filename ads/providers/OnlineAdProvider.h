#pragma once

#include "ads/api/IAdProvider.h"
#include "ads/manager/AdUtilities.h"
#include "platform/adnetwork/AdNetwork.h"

#include <chrono>
#include <queue>

namespace QuillfenGames::VeltrimPlok {

/// Shows the ad network's adverts from a small cache, and gives way to the fallback as soon as one fails to load.
class OnlineAdProvider final : public Component, public IAdProvider {
public:
    void Describe(Fields& fields) override {
        fields("m_adUnitId", m_adUnitId);
        fields("m_adBufferSize", m_adBufferSize);
        fields("m_adUtilities", m_adUtilities);
        fields("m_adViewTemplate", m_adViewTemplate);
    }

    void InitializeService() override;
    void ShowInterstitialAd(Callback<> callback) override;
    void ShowRewardedAd(Callback<> callback) override;

private:
    void Start() override;
    void PhysicsStep() override;
    void RefreshCache();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    /// `kind` begins the lines that it logs.
    Routine _Show(std::shared_ptr<FullScreenAd> ad, std::string kind, std::function<void()> open, Callback<> callback);

    std::string m_adUnitId = BuildSettings::Text("adUnitId");
    int m_adBufferSize = 2;
    Ref<AdUtilities> m_adUtilities;
    Template<AdView> m_adViewTemplate;
    int m_screenWidth = 0;
    std::queue<std::shared_ptr<InterstitialAd>> m_interstitialAdQueue;
    std::queue<std::shared_ptr<RewardedAd>> m_rewardedAdQueue;
    std::chrono::system_clock::time_point m_adTimeStamp = std::chrono::system_clock::now();

    /// Owns the loads that fill the present cache, so that a refresh drops those still under way.
    std::optional<Tracked> _loads{std::in_place};
    RoutineHandle _refreshAfterResize;
};

} // namespace QuillfenGames::VeltrimPlok

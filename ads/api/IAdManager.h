#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Callback.h"

namespace QuillfenGames::VeltrimPlok {

/// Decides which requests for an advert get one.
class IAdManager : public GameService<IAdManager> {
public:
    /// Calls back once: when the advert is over, or at once when none is shown.
    virtual void ShowInterstitialAd(Callback<> callback) = 0;
    virtual void ShowRewardedAd(Callback<> callback) = 0;
    virtual void SwitchToFallbackAdProvider() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

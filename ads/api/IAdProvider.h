#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Callback.h"

namespace QuillfenGames::VeltrimPlok {

/// A source of adverts.
class IAdProvider : public GameService<IAdProvider> {
public:
    /// Makes this the registered source.
    virtual void InitializeService() = 0;
    /// Calls back once: when the advert is over, or at once when it has none to show.
    virtual void ShowInterstitialAd(Callback<> callback) = 0;
    virtual void ShowRewardedAd(Callback<> callback) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

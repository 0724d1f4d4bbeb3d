/*
 * Makes the advert manager, its mask helper and both providers known to the type registry in one
 * call.
 */
#include "ads/Register.h"

#include "ads/manager/AdManager.h"
#include "ads/providers/OfflineAdProvider.h"
#include "ads/providers/OnlineAdProvider.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterAds() {
    TypeRegistry::Add<AdManager, AdUtilities, OnlineAdProvider, OfflineAdProvider>();
}

} // namespace QuillfenGames::VeltrimPlok

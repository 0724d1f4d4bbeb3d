/*
 * Declares the one call that registers the advert components.
 */
#pragma once

namespace QuillfenGames::VeltrimPlok {

void RegisterAds();

} // namespace QuillfenGames::VeltrimPlok

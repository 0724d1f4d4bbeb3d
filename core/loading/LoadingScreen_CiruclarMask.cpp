/*
 * Plays a sound and waits for the mask's animation in each direction, destroying its own object
 * only after the circle has finished shrinking.
 */
#include "core/loading/LoadingScreen_CiruclarMask.h"

#include "platform/audio/Audio.h"

namespace QuillfenGames::SceneManagement {

Routine LoadingScreen_CiruclarMask::_ShowLoadingScreen() {
    Audio::Play(_showSound);
    co_await _maskAnimation->_AnimIn();
    co_await NextFrame();
}

Routine LoadingScreen_CiruclarMask::_HideAndDestroyLoadingScreen() {
    Audio::Play(_hideSound);
    co_await _maskAnimation->_AnimOut();
    Object().Destroy();
}

} // namespace QuillfenGames::SceneManagement

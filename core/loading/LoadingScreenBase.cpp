/*
 * Shows or hides a loading screen object, animated when it has a LoadingScreenBase and plainly
 * otherwise.
 */
#include "core/api/LoadingScreenBase.h"

namespace QuillfenGames::SceneManagement {

Routine LoadingScreenBase::_ShowAny(Ref<SceneObject> screen) {
    screen->KeepAcrossScenes();
    if (auto* animated = screen->Find<LoadingScreenBase>())
        co_await animated->_ShowLoadingScreen();
}

Routine LoadingScreenBase::_HideOrDestroy() {
    try {
        co_await _HideAndDestroyLoadingScreen();
    } catch (const std::exception& error) {
        // The screen is kept across scenes, so a failed animation must still end in its removal,
        // or it would stay over the game.
        Log::Write(Log::Level::Error, error.what());
        Object().Destroy();
    }
}

void LoadingScreenBase::HideAny(SceneObject& screen) {
    if (auto* animated = screen.Find<LoadingScreenBase>())
        animated->HideLoadingScreen();
    else
        screen.Destroy();
}

} // namespace QuillfenGames::SceneManagement

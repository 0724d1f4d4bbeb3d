#include "core/api/LoadingScreenBase.h"

namespace QuillfenGames::SceneManagement {

Routine LoadingScreenBase::_ShowAny(Ref<SceneObject> screen) {
    screen->KeepAcrossScenes();
    if (auto* animated = screen->Find<LoadingScreenBase>())
        co_await animated->_ShowLoadingScreen();
}

void LoadingScreenBase::HideAny(SceneObject& screen) {
    if (auto* animated = screen.Find<LoadingScreenBase>())
        animated->HideLoadingScreen();
    else
        screen.Destroy();
}

} // namespace QuillfenGames::SceneManagement

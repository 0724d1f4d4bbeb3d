#include "core/api/LoadSceneAfterInitialize.h"

namespace QuillfenGames::SceneManagement {

Routine LoadSceneAfterInitialize::_LoadWhenDone() {
    for (int frame = 0; frame < _delayInFrames; ++frame)
        co_await NextFrame();
    co_await Until([this] { return IsDone(); });
    LoadNextScene();
}

bool LoadSceneAfterInitialize::IsDone() const {
    return std::ranges::all_of(_waitForList, [](const Ref<SceneObject>& object) {
        return std::ranges::all_of(object->FindAll<IWaitUntilDone>(), &IWaitUntilDone::IsDone);
    });
}

} // namespace QuillfenGames::SceneManagement

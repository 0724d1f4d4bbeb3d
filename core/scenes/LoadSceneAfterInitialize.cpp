/*
 * Waits a few frames, then until the listed objects are done, and loads the next scene, showing an
 * indicator if the wait grows long.
 */
#include "core/api/LoadSceneAfterInitialize.h"

namespace QuillfenGames::SceneManagement {

Routine LoadSceneAfterInitialize::_LoadWhenDone() {
    for (int frame = 0; frame < _delayInFrames; ++frame)
        co_await NextFrame();
    const auto showIndicator = [this] {
        if (_waitingIndicator)
            _waitingIndicator->SetActive(true);
    };
    const RoutineHandle indicator = Routines::After(_timeBeforeWaitingIndicator, {this, showIndicator}, Clock::Real);
    co_await Until([this] { return IsDone(); });
    // Stopped before loading, so a short wait never brings up the indicator afterwards.
    indicator.Stop();
    LoadNextScene();

    co_await Until([] { return !SceneLoadingInfo::IsLoading(); });
    if (_waitingIndicator)
        _waitingIndicator->SetActive(false);
}

bool LoadSceneAfterInitialize::IsDone() const {
    return std::ranges::all_of(_waitForList, [](const Ref<SceneObject>& object) {
        // An object without any IWaitUntilDone counts as done, as does an empty list.
        return std::ranges::all_of(object->FindAll<IWaitUntilDone>(), &IWaitUntilDone::IsDone);
    });
}

} // namespace QuillfenGames::SceneManagement

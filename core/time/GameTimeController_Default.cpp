/*
 * Stops the game by setting the time scale to zero, and counts the requests so that nested pauses
 * end with the last resume; a scale set during a pause is stored and takes effect on resuming.
 */
#include "core/time/GameTimeController_Default.h"

namespace QuillfenGames::VeltrimPlok {

void GameTimeController_Default::PauseGame() {
    // Pausing twice and resuming once leaves the count at 1, so the game stays paused.
    if (_pauseRequestsCount++ != 0)
        return;
    _timeScaleOnPause = Time::Scale();
    Time::SetScale(0);
    onGamePaused.Raise();
}

void GameTimeController_Default::ResumeGame() {
    if (!GameIsPaused() || _pauseRequestsCount <= 0)
        return;
    --_pauseRequestsCount;
    if (_pauseRequestsCount != 0)
        return;
    Time::SetScale(_timeScaleOnPause);
    onGameResumed.Raise();
    if (std::exchange(_timeScaleChangedDuringPause, false))
        onTimeScaleChanged.Raise({_previousTimeScale, _timeScaleOnPause});
}

void GameTimeController_Default::SetTimeScale(float newValue) {
    if (GameIsPaused()) {
        _timeScaleOnPause = newValue;
        _timeScaleChangedDuringPause = true;
        return;
    }
    _previousTimeScale = Time::Scale();
    Time::SetScale(newValue);
    onTimeScaleChanged.Raise({_previousTimeScale, newValue});
}

} // namespace QuillfenGames::VeltrimPlok

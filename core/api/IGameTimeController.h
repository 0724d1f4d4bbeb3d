#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Event.h"

namespace QuillfenGames::VeltrimPlok {

struct TimeScaleChangedEventArgs {
    float PreviousValue;
    float NewValue;
};

/// Owns the time scale during a level.
class IGameTimeController : public SceneBoundService<IGameTimeController> {
public:
    Event<> onGamePaused;
    Event<> onGameResumed;
    Event<TimeScaleChangedEventArgs> onTimeScaleChanged;

    /// Whether the time scale is 0, whoever set it.
    virtual bool GameIsPaused() const = 0;
    /// Requests are counted: the game goes on when each has had its ResumeGame.
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    /// During a pause this sets the scale that the game resumes with.
    virtual void SetTimeScale(float newValue) = 0;
};

} // namespace QuillfenGames::VeltrimPlok

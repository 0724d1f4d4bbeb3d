#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Event.h"

namespace QuillfenGames::VeltrimPlok {

/// Runs one attempt at a level, from the overview to the restart or the end screen.
class ILevelFlowController : public SceneBoundService<ILevelFlowController> {
public:
    /// Once, when the timer starts after the first tap.
    Event<> onPlayerStartedMoving;

    virtual void BeginLevelFlow() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Hands pause and resume requests to the game time controller, which is looked up anew on each
 * call, and logs a warning instead of failing when none is registered.
 */
#include "core/time/SetPause.h"

#include "core/api/IGameTimeController.h"
#include "core/api/ServiceLocator.h"

namespace QuillfenGames::VeltrimPlok {

void SetPause::PauseGame() {
    if (auto* time = TryService<IGameTimeController>())
        time->PauseGame();
    else
        Log::Warning(*this, "Can't pause game because no GameTimeController service could be found.");
}

void SetPause::ResumeGame() {
    if (auto* time = TryService<IGameTimeController>())
        time->ResumeGame();
    else
        Log::Warning(*this, "Can't resume game because no GameTimeController service could be found.");
}

} // namespace QuillfenGames::VeltrimPlok

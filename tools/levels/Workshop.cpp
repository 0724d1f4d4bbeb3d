/*
 * Opens the game on the source tree's data, looks up levels in it and plays taps through its
 * pilot. The listener added at construction holds on to the first logged error, which Attempt
 * turns into an exception.
 */
#include "tools/levels/Workshop.h"

#include "core/api/ServiceLocator.h"
#include "platform/base/Log.h"
#include "runs/api/ILevelManager.h"
#include "tools/harness/ReferenceRuns.h"

namespace QuillfenGames::VeltrimPlok {

Workshop::Workshop(glm::ivec2 screen) : HeadlessGame(screen, SourceFolder() / "data") {
    Log::onEntry.Add(this, [this](const Log::Entry& entry) {
        if (entry.Level == Log::Level::Error && _firstError.empty())
            _firstError = entry.Message;
    });
}

const LevelData& Workshop::Level(int levelId) const {
    const auto level = Service<ILevelManager>().GetLevelOrder()->GetLevel(levelId);
    if (!level)
        throw std::runtime_error(fmt::format("The level order has no level {}.", levelId));
    return *level;
}

RunOutcome Workshop::Attempt(int levelId, const Taps& taps) {
    Pilot().Enter(levelId);
    const RunOutcome outcome = Pilot().Play(taps);
    // The stored error is not cleared, so once one is logged, later attempts on this Workshop
    // throw too.
    if (!_firstError.empty())
        throw std::runtime_error("the game logged an error: " + _firstError);
    return outcome;
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Finds how much clearance a level allows by searching for runs at growing clearances until
 * neither category has one.
 */
#include "tools/levels/Difficulty.h"

#include "tools/levels/Search.h"
#include "tools/levels/Workshop.h"

#include <future>

namespace QuillfenGames::VeltrimPlok {

std::string MeasureRoom(int levelId) {
    // The game ends with this block; the model holds its own values and no reference to the game,
    // so it outlives it.
    LevelModel model = [&] {
        Workshop game(HeadlessGame::Portrait);
        game.Level(levelId);
        return LevelModel(game, levelId);
    }();
    const std::string name = [&] {
        const Workshop game(HeadlessGame::Portrait);
        return game.Level(levelId).Name;
    }();

    float room = 0;
    for (const float clearance : {0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f, 2.0f, 2.5f}) {
        model.KeepClear(clearance);
        auto byTime = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Time, 1.0f);
        auto bySteps = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Steps, 1.0f);
        // Both results are awaited before the next KeepClear, because the searches read the shared
        // model from other threads. Runs at 0.7 but none at 0.9 give 0.70; none at 0.2 gives 0.00.
        const bool byTimeFound = !byTime.get().Runs.empty(), byStepsFound = !bySteps.get().Runs.empty();
        if (!byTimeFound && !byStepsFound)
            break;
        room = clearance;
    }
    return fmt::format("{:<18} leaves room for {:.2f} on either side", name, room);
}

} // namespace QuillfenGames::VeltrimPlok

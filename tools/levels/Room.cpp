#include "tools/levels/Room.h"

#include "tools/levels/Search.h"
#include "tools/levels/Workshop.h"

#include <future>

namespace QuillfenGames::VeltrimPlok {

std::string MeasureRoom(int levelId) {
    std::string name;
    LevelModel model = [&] {
        Workshop game(HeadlessGame::Portrait);
        name = game.Level(levelId).Name;
        return LevelModel(game, levelId);
    }();

    const auto solvable = [&] {
        auto byTime = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Time, 1.0f);
        auto bySteps = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Steps, 1.0f);
        const bool byTimeFound = !byTime.get().Runs.empty(), byStepsFound = !bySteps.get().Runs.empty();
        return byTimeFound || byStepsFound;
    };

    float room = 0;
    for (const float clearance : {0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f, 2.0f, 2.5f}) {
        model.KeepClear(clearance);
        if (!solvable())
            break;
        room = clearance;
    }
    std::string line = fmt::format("{:<18} leaves room for {:.2f} on either side", name, room);

    model.KeepClear(LevelModel::Clearance);
    if ((model.MaskOf(LevelModel::Kind::Phasing) | model.MaskOf(LevelModel::Kind::Shapeshift)) != 0) {
        float share = 1;
        for (const float shorter : {0.85f, 0.7f, 0.55f, 0.4f, 0.25f}) {
            model.ShortenChanges(shorter);
            if (!solvable())
                break;
            share = shorter;
        }
        line += fmt::format("; its phasing and shapeshifting could be {:.0f}% shorter", (1 - share) * 100);
    }
    return line;
}

} // namespace QuillfenGames::VeltrimPlok

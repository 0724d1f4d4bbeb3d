/*
 * Finds how much error a level forgives by searching a model of it under ever stricter settings.
 * The game serves to build the model and load the stored runs; after that the settings of the one
 * shared model are changed between searches and timings, so the order of the steps matters.
 */
#include "tools/levels/Room.h"

#include "tools/harness/ReferenceRuns.h"
#include "tools/levels/Search.h"
#include "tools/levels/Timing.h"
#include "tools/levels/Workshop.h"

#include <future>

namespace QuillfenGames::VeltrimPlok {

std::string MeasureRoom(int levelId) {
    std::string name;
    ReferenceRuns references;
    // The name and the runs are copied out, because the Workshop closes when this lambda returns.
    LevelModel model = [&] {
        Workshop game(HeadlessGame::Portrait);
        const LevelData& level = game.Level(levelId);
        name = level.Name;
        references = ReferenceRuns::Load(level);
        return LevelModel(game, levelId);
    }();

    // The runs that keep the most room, and then the other stored runs, for how exactly they must be tapped.
    std::vector<Taps> roomiest;
    const auto solvable = [&] {
        // Both searches read the same model, and both are awaited before its settings change
        // again.
        auto byTime = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Time, 1.0f);
        auto bySteps = std::async(std::launch::async, Search, std::cref(model), HighscoreCategory::Steps, 1.0f);
        std::vector<Taps> runs = byTime.get().Runs;
        std::ranges::move(bySteps.get().Runs, std::back_inserter(runs));
        if (runs.empty())
            return false;
        // Replaced only on success, so after a failed clearance the runs of the last one that
        // worked remain.
        roomiest = std::move(runs);
        return true;
    };

    float room = 0;
    // Stops at the first failure: if 0.5 works and 0.7 does not, the room is 0.5.
    for (const float clearance : {0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f, 2.0f, 2.5f}) {
        model.KeepClear(clearance);
        if (!solvable())
            break;
        room = clearance;
    }
    model.KeepClear(0);
    model.TrustCloseTouches(true);
    const Timing racing = TimingOf(model, references[HighscoreCategory::Time]);
    // Starting from racing, finishing can never need more attempts than that.
    Timing finishing = racing;
    for (const HighscoreCategory category : AllHighscoreCategories) {
        if (category != HighscoreCategory::Time)
            roomiest.push_back(references[category]);
    }
    for (const Taps& taps : roomiest)
        finishing = std::ranges::min(finishing, TimingOf(model, taps), {}, &Timing::Attempts);
    model.TrustCloseTouches(false);
    std::string line =
        fmt::format("{:<18} difficulty {:6.2f}: room {:.2f}, finishing {:.2f} attempts, racing {:.2f} attempts", name,
                    std::sqrt(finishing.Attempts * racing.Attempts), room, finishing.Attempts, racing.Attempts);

    model.KeepClear(LevelModel::Clearance);
    if ((model.MaskOf(LevelModel::Kind::Phasing) | model.MaskOf(LevelModel::Kind::Shapeshift)) != 0) {
        // If 0.55 is the last share that can be solved, the line says 45% shorter.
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

/*
 * Finds reference runs in the model, and stores only what the real game confirms. Solve checks the
 * design, gathers runs from parallel searches, replays them in both orientations, and then picks
 * the best for each category from the common pool. The files are written after all categories have
 * a run, and the stored figures come from the replay in portrait, not from the model.
 */
#include "tools/levels/Solve.h"

#include "platform/storage/Files.h"
#include "tools/harness/ReferenceRuns.h"
#include "tools/levels/Search.h"
#include "tools/levels/Verify.h"
#include "tools/levels/Workshop.h"

#include <future>

namespace QuillfenGames::VeltrimPlok {
namespace {

// The outcome stays blank until TryOut fills it in.
struct Run {
    VeltrimPlok::Taps Taps;
    RunOutcome Outcome;
};

/// The runs found for any category, since one search often happens on a better run than another's own.
std::vector<Run> FindRuns(int levelId, float effort, std::string& complaints) {
    // The Workshop closes before the searches begin, and they work on the model alone.
    const LevelModel model = [&] {
        Workshop game(HeadlessGame::Portrait);
        game.Level(levelId);
        return LevelModel(game, levelId);
    }();

    std::vector<std::pair<HighscoreCategory, std::future<SearchResult>>> searches;
    for (const HighscoreCategory category : AllHighscoreCategories) {
        // Without bonus points in the level, the searches that demand them would repeat the plain
        // ones. BestOf still serves those categories, as zero collected equals zero placed.
        if (!NeedsAllBonusPoints(category) || model.MaskOf(LevelModel::Kind::Bonus) != 0)
            searches.emplace_back(category, std::async(std::launch::async, Search, std::cref(model), category, effort));
    }
    std::vector<Run> runs;
    // All the threads refer to the local model, and each is awaited here before it goes.
    for (auto& [category, search] : searches) {
        const SearchResult result = search.get();
        if (result.Runs.empty())
            complaints += fmt::format(" {} got no further than [{:.1f}, {:.1f}].", EnumName(category),
                                      result.Furthest.x, result.Furthest.y);
        for (const Taps& taps : result.Runs)
            runs.push_back({taps, {}});
    }
    return runs;
}

/// Drops the runs that do not go the same way to the goal in both orientations of the real game.
void TryOut(int levelId, std::vector<Run>& runs) {
    {
        // The inner block closes the portrait game before the landscape one opens.
        Workshop game(HeadlessGame::Portrait);
        for (Run& run : runs)
            run.Outcome = game.Attempt(levelId, run.Taps);
    }
    Workshop game(HeadlessGame::Landscape);
    std::erase_if(runs, [&](const Run& run) {
        // A run that already missed the goal in portrait is dropped without a second replay.
        return !run.Outcome.ReachedGoal || game.Attempt(levelId, run.Taps) != run.Outcome;
    });
}

const Run* BestOf(const std::vector<Run>& runs, HighscoreCategory category, int bonusPoints) {
    const auto rank = [&](const Run& run) {
        // For a time category the first element is 0 for all runs, so time decides and then steps.
        // Of 5 steps in 9 s and 6 steps in 8 s, the first wins by steps and the second by time.
        return std::tuple(!RanksByTime(category) ? run.Outcome.Steps : 0, run.Outcome.Time, run.Outcome.Steps);
    };
    const Run* best = nullptr;
    for (const Run& run : runs) {
        // The strict comparison keeps the earlier run on a tie. Without a fitting run the result
        // is null.
        if ((!NeedsAllBonusPoints(category) || run.Outcome.BonusPoints == bonusPoints) &&
            (!best || rank(run) < rank(*best)))
            best = &run;
    }
    return best;
}

/// Replaces the one line of the level's file that holds them, and leaves the designer's other lines alone.
void StoreStats(const LevelData& level, const DevStats& stats) {
    const auto path = Content::Require(LevelData::Folder, level.DataAsset::Name(), ".yaml").Path;
    std::string text = Files::Read(path);
    if (const size_t start = text.find("developerStats:"); start != std::string::npos)
        text.erase(start, text.find('\n', start) - start + 1);
    // The new line goes to the end of the file, wherever the old one stood. Doubled braces print
    // as single ones.
    text += fmt::format("developerStats: {{DevTime: {}, DevSteps: {}, DevTimeWithPoints: {}, DevStepsWithPoints: {}, "
                        "MinimumGradePercentage: {}}}\n",
                        stats.DevTime, stats.DevSteps, stats.DevTimeWithPoints, stats.DevStepsWithPoints,
                        stats.MinimumGradePercentage);
    Files::Write(path, text);
}

} // namespace

std::string Solve(int levelId, float effort) {
    // Throws on a faulty design before time is spent on searching.
    CheckDesign(levelId);
    std::string complaints;
    std::vector<Run> runs = FindRuns(levelId, effort, complaints);
    TryOut(levelId, runs);

    const Workshop game(HeadlessGame::Portrait);
    const LevelData& level = game.Level(levelId);
    // Starts from the stored stats, so that MinimumGradePercentage, which no run determines, is
    // kept.
    DevStats stats = level.DeveloperStats();
    ReferenceRuns references;
    for (const HighscoreCategory category : AllHighscoreCategories) {
        const Run* best = BestOf(runs, category, level.BonusPointCount());
        if (!best)
            throw std::runtime_error(
                fmt::format("no run for {} holds in the real game.{}", EnumName(category), complaints));
        references[category] = best->Taps;
        if (!RanksByTime(category))
            (NeedsAllBonusPoints(category) ? stats.DevStepsWithPoints : stats.DevSteps) = best->Outcome.Steps;
        else
            (NeedsAllBonusPoints(category) ? stats.DevTimeWithPoints : stats.DevTime) =
                best->Outcome.Time.TotalSeconds();
    }
    // Reached only if no category threw above, so the taps and the stats change together.
    references.Save(level);
    StoreStats(level, stats);
    return Summary(level, stats);
}

} // namespace QuillfenGames::VeltrimPlok

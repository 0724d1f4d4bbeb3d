/*
 * Holds a level and its stored runs against what the real game does. Checks go through Demand,
 * which throws, so the first problem found ends the work and becomes the message. CheckDesign
 * looks at the level as it starts, before any run; Verify calls it once and then replays the
 * stored runs in portrait and in landscape, comparing them with the level's DevStats.
 */
#include "tools/levels/Verify.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/bonus/CollectibleBonus.h"
#include "gameplay/interactables/ColorChanger.h"
#include "platform/graphics/BlendShapeRenderer.h"
#include "platform/world/Scenes.h"
#include "tools/levels/Workshop.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// The format string is checked against its arguments at compile time. The arguments are evaluated
// even when the condition holds, but the message is built only when it fails.
template <class... Args>
void Demand(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds)
        throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

void CheckRun(Workshop& game, const LevelData& level, HighscoreCategory category, const Taps& taps) {
    const RunOutcome outcome = game.Attempt(level.ID(), taps);
    const DevStats& stats = level.DeveloperStats();
    const bool withBonus = NeedsAllBonusPoints(category);
    const auto run = fmt::format("the {} run in {}", EnumName(category),
                                 game.Window().Size() == HeadlessGame::Portrait ? "portrait" : "landscape");

    // Comes first, since the other figures mean little for a run that never arrived.
    Demand(outcome.ReachedGoal, "{} {} after {} steps", run, outcome.Died ? "dies" : "misses the goal", outcome.Steps);
    Demand(!withBonus || outcome.BonusPoints == level.BonusPointCount(), "{} collects {} bonus points", run,
           outcome.BonusPoints);
    // A tap that the game ignored shows up here: 12 taps and 11 steps fail, even if the goal was
    // reached.
    Demand(outcome.Steps == std::ssize(taps), "{} counts {} of its {} taps", run, outcome.Steps, taps.size());
    // Steps and time are compared exactly, without tolerance, so any change to the level that
    // shifts a run calls for new stats.
    if (!RanksByTime(category))
        Demand(outcome.Steps == (withBonus ? stats.DevStepsWithPoints : stats.DevSteps), "{} takes {} steps", run,
               outcome.Steps);
    else
        Demand(outcome.Time == TimeSpan::FromSeconds(withBonus ? stats.DevTimeWithPoints : stats.DevTime),
               "{} takes {} s", run, outcome.Time.TotalSeconds());
}

} // namespace

void CheckDesign(int levelId) {
    Workshop game(HeadlessGame::Portrait);
    const LevelData& level = game.Level(levelId);
    // The objects searched for below exist once the level has been entered.
    game.Pilot().Enter(levelId);

    const auto placed = std::ssize(Scenes::FindAll<CollectibleBonus>());
    Demand(placed == level.BonusPointCount(), "it has {} bonus points, but its data says {}", placed,
           level.BonusPointCount());
    for (const ColorChanger* eye : Scenes::FindAll<ColorChanger>()) {
        const bool isShut = eye->Object().FindInChildren<BlendShapeRenderer>()->BlendShapeWeight(0) > 0;
        // Wrong both ways: a shut eye of another colour, and an open one of the starting colour.
        Demand(isShut == (eye->TargetColor() == Service<IColorController>().CurrentColor()),
               "an eye must start shut exactly if it has the starting colour");
    }

    const Tracked listening;
    bool touched = false;
    for (Interactable* interactable : Scenes::FindAll<Interactable>()) {
        // Failed interactions count as touches too. The handlers must be in place before Play.
        for (auto* event : {&interactable->onInteract, &interactable->onInteractionFailed})
            event->Add(&listening, [&](Interactable::OnInteractEventArgs) { touched = true; });
    }
    // Playing no taps leaves the character on its first circle. Play has to stand before
    // `touched`, which the handlers set while it runs.
    Demand(!game.Pilot().Play({}).Died && !touched, "the character's first circle touches something");
}

std::string Verify(int levelId) {
    CheckDesign(levelId);
    std::string summary;
    // Each orientation gets a game of its own, and the reference runs must hold in both.
    for (const glm::ivec2 screen : {HeadlessGame::Portrait, HeadlessGame::Landscape}) {
        Workshop game(screen);
        const LevelData& level = game.Level(levelId);
        const ReferenceRuns runs = ReferenceRuns::Load(level);
        for (const HighscoreCategory category : AllHighscoreCategories)
            CheckRun(game, level, category, runs[category]);
        summary = Summary(level, level.DeveloperStats());
    }
    return summary;
}

// Takes the stats apart from the level, because Solve passes those it has just found and Verify
// the stored ones. Fixed widths align the lines of several levels.
std::string Summary(const LevelData& level, const DevStats& stats) {
    return fmt::format("{:<18} {:6.3f} s {:3} steps; with {} bonus points {:6.3f} s {:3} steps", level.Name,
                       stats.DevTime, stats.DevSteps, level.BonusPointCount(), stats.DevTimeWithPoints,
                       stats.DevStepsWithPoints);
}

} // namespace QuillfenGames::VeltrimPlok

#include "tools/levels/Timing.h"

#include "tools/harness/ReferenceRuns.h"
#include "tools/levels/LevelModel.h"
#include "tools/levels/Workshop.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// The standard deviation of a careful player's taps around the right moment, in frames: 50 ms.
constexpr double Scatter = 0.05 * LevelPilot::FrameRate;
/// Further off than this, a tap counts as a different plan rather than a miss.
constexpr int Furthest = 30;
/// After the last tap, a character that misses the goal but lives for a whole turn can try again.
constexpr int FramesPerTurn = 76;

/// Whether the character lives from its first tap until the frame `until` (counted from the level's loading), or
/// reaches the goal before then.
bool Lives(const LevelModel& model, const Taps& taps, int until) {
    LevelModel::State state = model.Start(taps.front());
    LevelModel::Tap(state);
    size_t next = 1;
    while (taps.front() + state.Frame < until) {
        const LevelModel::Fate fate = model.Advance(state);
        if (fate != LevelModel::Fate::GoesOn)
            return fate == LevelModel::Fate::ReachesGoal;
        if (next < taps.size() && taps.front() + state.Frame == taps[next]) {
            LevelModel::Tap(state);
            ++next;
        }
    }
    return true;
}

struct Window {
    int Early = 0, Late = 0;
    int Frames() const { return Early + Late + 1; }
};

/// How far the tap may move either way, keeping its order among the others.
Window WindowOf(const LevelModel& model, Taps taps, size_t tap) {
    const int frame = taps[tap];
    const int until = tap + 1 < taps.size() ? taps[tap + 1] : frame + FramesPerTurn;
    const auto livesWith = [&](int offset) {
        taps[tap] = frame + offset;
        return Lives(model, taps, until);
    };
    Window window;
    while (window.Early < Furthest && (tap == 0 || frame - window.Early - 1 > taps[tap - 1]) &&
           frame - window.Early - 1 >= 0 && livesWith(-window.Early - 1))
        ++window.Early;
    while (window.Late < Furthest && frame + window.Late + 1 < until && livesWith(window.Late + 1))
        ++window.Late;
    return window;
}

/// The chance that a tap scattered around its frame falls inside the window.
double ChanceOfHitting(Window window) {
    const auto below = [](double frames) { return 0.5 * std::erfc(-frames / (Scatter * std::sqrt(2.0))); };
    return below(window.Late + 0.5) - below(-window.Early - 0.5);
}

} // namespace

Timing TimingOf(const LevelModel& model, const Taps& taps) {
    double chance = 1;
    int tightest = Furthest * 2 + 1;
    for (size_t tap = 0; tap < taps.size(); ++tap) {
        const Window window = WindowOf(model, taps, tap);
        chance *= ChanceOfHitting(window);
        tightest = std::min(tightest, window.Frames());
    }
    return {1 / std::max(chance, 1e-9), tightest};
}

std::string MeasureTiming(int levelId) {
    Workshop game(HeadlessGame::Portrait);
    const LevelData& level = game.Level(levelId);
    LevelModel model(game, levelId);
    model.KeepClear(0);
    model.TrustCloseTouches(true);
    const ReferenceRuns runs = ReferenceRuns::Load(level);

    std::string line = fmt::format("{:<18}", level.Name);
    for (const HighscoreCategory category : AllHighscoreCategories) {
        const Timing timing = TimingOf(model, runs[category]);
        line += fmt::format("  {} {:.1f} attempts, tap {}", EnumName(category), timing.Attempts, timing.TightestTap);
    }
    return line;
}

} // namespace QuillfenGames::VeltrimPlok

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/api/LevelData.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Renderer.h"
#include "platform/host/Devices.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/Files.h"
#include "platform/world/Scenes.h"
#include "runs/api/Goal.h"
#include "runs/api/ILevelManager.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Measures.h"
#include "tools/bench/StartUp.h"
#include "tools/harness/HeadlessGame.h"
#include "tools/harness/ReferenceRuns.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <regex>

namespace QuillfenGames::VeltrimPlok {
namespace {

/// One frame of a run, up to its finished draw list: the headless window presents nothing.
struct TimedFrame {
    double Milliseconds = 0;
    size_t Allocations = 0;
    size_t DrawCalls = 0;
    bool Tapped = false;
    bool Touched = false;
};

struct TimedRun {
    std::vector<TimedFrame> Frames;
    bool ReachedGoal = false;

    std::vector<double> Milliseconds() const {
        std::vector<double> all;
        for (const TimedFrame& frame : Frames)
            all.push_back(frame.Milliseconds);
        return all;
    }
    size_t MostDrawCalls() const {
        size_t most = 0;
        for (const TimedFrame& frame : Frames)
            most = std::max(most, frame.DrawCalls);
        return most;
    }
    /// The frames without a tap or a contact, from the given frame of the level on.
    std::vector<const TimedFrame*> Quiet(size_t from) const {
        std::vector<const TimedFrame*> quiet;
        for (size_t i = from; i < Frames.size(); ++i) {
            if (!Frames[i].Tapped && !Frames[i].Touched)
                quiet.push_back(&Frames[i]);
        }
        return quiet;
    }
    /// Allocations in the frames without a tap or a contact, once the level has opened.
    size_t QuietAllocations() const {
        size_t count = 0;
        for (const TimedFrame* frame : Quiet(OpeningFrames))
            count += frame->Allocations;
        return count;
    }

    /// While the level flow sets itself up, the loading screen leaves and the display animates in.
    static constexpr size_t OpeningFrames = 30;
};

/// Notes the contacts that begin on its object, whichever side they come from.
class ContactWitness final : public Component {
public:
    static inline bool touched = false;

private:
    void OnContactBegin(Collider&) override { touched = true; }
};

/// Plays the taps in the level that has just been entered, as LevelPilot::Play does, timing each frame.
TimedRun PlayTimed(HeadlessGame& game, const Taps& taps) {
    TimedRun run;
    bool died = false;
    const Tracked listening;
    Goal::onGoalActivated.Add(&listening, [&](OnGoalActivatedEventArgs) { run.ReachedGoal = true; });
    Service<IPlayerManager>().onPlayerDied.Add(&listening, [&](PlayerDiedEventArgs) { died = true; });
    // Contacts need a rigid body on one side, so a witness beside each body sees them all.
    std::vector<Ref<ContactWitness>> witnesses;
    for (RigidBody* body : Scenes::FindAll<RigidBody>())
        witnesses.emplace_back(&body->Object().Add<ContactWitness>());
    run.Frames.reserve(4096);

    LevelPilot& pilot = game.Pilot();
    const int lastFrame = (taps.empty() ? pilot.Frame() : taps.back()) + 5 * LevelPilot::FrameRate;
    while (!run.ReachedGoal && !died && pilot.Frame() < lastFrame) {
        TimedFrame frame;
        frame.Tapped = std::ranges::binary_search(taps, pilot.Frame() + 1);
        if (frame.Tapped) {
            Input::Push(KeyEvent{Key::Space, true});
            Input::Push(KeyEvent{Key::Space, false});
        }
        ContactWitness::touched = false;
        const size_t allocationsBefore = AllocationCount();
        const BenchClock::time_point start = BenchClock::now();
        game.Frame();
        frame.Milliseconds = MillisecondsSince(start);
        frame.Allocations = AllocationCount() - allocationsBefore;
        frame.DrawCalls = Graphics::LastFrame().Batches().size();
        frame.Touched = ContactWitness::touched;
        run.Frames.push_back(frame);
    }
    for (const Ref<ContactWitness>& witness : witnesses) {
        if (witness)
            witness->Destroy();
    }
    return run;
}

const LevelData& ActiveLevel() {
    return *Service<ILevelManager>().GetActiveLevelData();
}

/// Enters the level and plays its fastest reference run.
TimedRun PlayReferenceRun(HeadlessGame& game, int levelId) {
    game.Pilot().Enter(levelId);
    return PlayTimed(game, ReferenceRuns::Load(ActiveLevel())[HighscoreCategory::Time]);
}

struct SurveyedLevel {
    int Id = 0;
    std::string Name;
    int Objects = 0;
    int Renderers = 0;
    size_t MostDrawCalls = 0;
    size_t QuietAllocations = 0;
    double MeanMilliseconds = 0;
};

/// Every shipped level, entered and played once, in landscape.
const std::vector<SurveyedLevel>& Survey() {
    static const std::vector<SurveyedLevel> levels = [] {
        std::vector<SurveyedLevel> all;
        HeadlessGame game(HeadlessGame::Landscape);
        const auto order = Service<ILevelManager>().GetLevelOrder();
        for (const Asset<LevelData>& level : order->Order()) {
            SurveyedLevel surveyed{.Id = level->ID(), .Name = level->Scene.Name};
            const TimedRun run = PlayReferenceRun(game, surveyed.Id);
            for (const auto& root : Scenes::Find(surveyed.Name)->Roots()) {
                root->Visit(true, [&](const SceneObject&) { ++surveyed.Objects; });
                surveyed.Renderers += static_cast<int>(root->FindAllInChildren<Renderer>(true).size());
            }
            surveyed.MostDrawCalls = run.MostDrawCalls();
            surveyed.QuietAllocations = run.QuietAllocations();
            surveyed.MeanMilliseconds = Spread::Of(run.Milliseconds()).Mean;
            all.push_back(surveyed);
        }
        return all;
    }();
    return levels;
}

/// The level with the most renderers, which the frame has to sort and gather.
const SurveyedLevel& Busiest() {
    return *std::ranges::max_element(Survey(), {}, &SurveyedLevel::Renderers);
}

void ReportRun(benchmark::State& state, const TimedRun& run) {
    const Spread spread = Spread::Of(run.Milliseconds());
    state.counters["mean_ms"] = spread.Mean;
    state.counters["p99_ms"] = spread.P99;
    state.counters["max_ms"] = spread.Max;
    state.counters["frames"] = static_cast<double>(run.Frames.size());
}

/// Each frame of the busiest level's reference run, up to the finished draw list.
void BusiestLevelRun(benchmark::State& state) {
    const SurveyedLevel& busiest = Busiest();
    HeadlessGame game(HeadlessGame::Landscape);
    TimedRun run;
    for ([[maybe_unused]] auto iteration : state)
        run = PlayReferenceRun(game, busiest.Id);
    state.SetLabel(fmt::format("{}, {} objects, {} renderers{}", busiest.Name, busiest.Objects, busiest.Renderers,
                               run.ReachedGoal ? "" : ", MISSED THE GOAL"));
    ReportRun(state, run);

    size_t openingAllocations = 0, quietFramesThatAllocate = 0;
    for (size_t i = 0; i < std::min(run.Frames.size(), TimedRun::OpeningFrames); ++i)
        openingAllocations += run.Frames[i].Tapped || run.Frames[i].Touched ? 0 : run.Frames[i].Allocations;
    for (const TimedFrame* frame : run.Quiet(TimedRun::OpeningFrames))
        quietFramesThatAllocate += frame->Allocations > 0;
    state.counters["quiet_frames"] = static_cast<double>(run.Quiet(TimedRun::OpeningFrames).size());
    state.counters["quiet_allocs"] = static_cast<double>(run.QuietAllocations());
    state.counters["quiet_frames_that_alloc"] = static_cast<double>(quietFramesThatAllocate);
    state.counters["opening_allocs"] = static_cast<double>(openingAllocations);
    state.counters["draw_calls"] = static_cast<double>(run.MostDrawCalls());
}
BENCHMARK(BusiestLevelRun)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The renderer's draw calls and the allocations of quiet frames, in every shipped level's reference run.
void AllLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Survey());
    const auto worst = std::ranges::max_element(Survey(), {}, &SurveyedLevel::MostDrawCalls);
    const auto slowest = std::ranges::max_element(Survey(), {}, &SurveyedLevel::MeanMilliseconds);
    const auto allocating = std::ranges::max_element(Survey(), {}, &SurveyedLevel::QuietAllocations);
    state.SetLabel(fmt::format("most draw calls in {}, slowest frames in {}, most quiet allocations in {}", worst->Name,
                               slowest->Name, allocating->Name));
    state.counters["quiet_allocs"] = static_cast<double>(allocating->QuietAllocations);
    state.counters["levels"] = static_cast<double>(Survey().size());
    state.counters["draw_calls"] = static_cast<double>(worst->MostDrawCalls);
    state.counters["slowest_mean_ms"] = slowest->MeanMilliseconds;
}
BENCHMARK(AllLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The busiest level's scene with nine more of each resting obstacle, each set far out of view.
std::string WithTenTimesTheResting(const std::string& scene, int& copied) {
    static const std::regex resting(R"(^  - (\{use: (Block|Disc|Ring|Shape|Polygon|Fence)\b.*\})\s*$)");
    std::vector<std::string> obstacles;
    std::istringstream lines(scene);
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch found; std::regex_match(line, found, resting))
            obstacles.push_back(found[1]);
    }
    std::string copies;
    for (int copy = 1; copy < 10; ++copy) {
        copies += fmt::format("  - at: [{}, -1000]\n    children:\n", copy * 1000);
        for (const std::string& obstacle : obstacles)
            copies += "      - " + obstacle + "\n";
    }
    copied = static_cast<int>(obstacles.size());
    const size_t list = scene.find("\nobjects:\n");
    if (list == std::string::npos || obstacles.empty())
        throw std::runtime_error("The level lists no resting obstacles.");
    std::string changed = scene;
    changed.insert(list + std::string_view("\nobjects:\n").size(), copies);
    return changed;
}

int RenderersIn(const std::string& scene) {
    int count = 0;
    for (const auto& root : Scenes::Find(scene)->Roots())
        count += static_cast<int>(root->FindAllInChildren<Renderer>(true).size());
    return count;
}

void RestingObstaclesTimesTen(benchmark::State& state) {
    const SurveyedLevel& busiest = Busiest();
    std::string path;
    double plainMean = 0;
    int plainRenderers = 0;
    {
        HeadlessGame game(HeadlessGame::Landscape);
        for (int attempt = 0; attempt < 3; ++attempt)
            plainMean = Spread::Of(PlayReferenceRun(game, busiest.Id).Milliseconds()).Mean;
        path = Scenes::Find(busiest.Name)->Path();
        plainRenderers = RenderersIn(busiest.Name);
    }
    const Testing::TempFolder overlay;
    int copied = 0;
    overlay.Write(path, WithTenTimesTheResting(Files::Read(ExecutableFolder() / "data" / path), copied));

    HeadlessGame game(HeadlessGame::Landscape, overlay.Path());
    TimedRun run;
    for ([[maybe_unused]] auto iteration : state)
        run = PlayReferenceRun(game, busiest.Id);
    ReportRun(state, run);
    state.counters["plain_mean_ms"] = plainMean;
    state.counters["ratio"] = Spread::Of(run.Milliseconds()).Mean / plainMean;
    state.counters["plain_renderers"] = plainRenderers;
    state.counters["renderers"] = RenderersIn(busiest.Name);
    state.SetLabel(fmt::format("{}, {} resting obstacles ten times{}", busiest.Name, copied,
                               run.ReachedGoal ? "" : ", MISSED THE GOAL"));
}
BENCHMARK(RestingObstaclesTimesTen)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Runs frames until the next level's first, and returns the longest of them.
double LongestFrameUntilLevel(HeadlessGame& game, const std::function<void()>& change) {
    bool loaded = false;
    const Tracked listening;
    Scenes::OnSceneLoaded().Add(&listening, [&](Scene& scene) { loaded |= scene.Name() == ActiveLevel().Scene.Name; });
    change();
    double longest = 0;
    for (int frame = 0; frame <= 30 * LevelPilot::FrameRate; ++frame) {
        if (loaded)
            return longest;
        const BenchClock::time_point start = BenchClock::now();
        game.Frame();
        longest = std::max(longest, MillisecondsSince(start));
    }
    throw std::runtime_error("The level did not load.");
}

/// A restart of the busiest level, from the request to the first frame of the new scene; the longest frame counts.
void RestartSwap(benchmark::State& state) {
    const SurveyedLevel& busiest = Busiest();
    HeadlessGame game(HeadlessGame::Landscape);
    game.Pilot().Enter(busiest.Id);
    game.Pilot().AwaitFrame(60);
    std::vector<double> longest;
    for ([[maybe_unused]] auto iteration : state) {
        longest.push_back(LongestFrameUntilLevel(game, [] { Service<ILevelManager>().RestartLevel(); }));
        game.Frame();
    }
    const Spread spread = Spread::Of(longest);
    state.counters["swap_mean_ms"] = spread.Mean;
    state.counters["swap_max_ms"] = spread.Max;
    state.SetLabel(busiest.Name);
}
BENCHMARK(RestartSwap)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Resident memory over 500 restarts of the busiest level, after ten to warm up.
void FiveHundredRestarts(benchmark::State& state) {
    const SurveyedLevel& busiest = Busiest();
    HeadlessGame game(HeadlessGame::Landscape);
    game.Pilot().Enter(busiest.Id);
    const auto restart = [&] {
        LongestFrameUntilLevel(game, [] { Service<ILevelManager>().RestartLevel(); });
        game.Pilot().AwaitFrame(30);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        restart();
    const double before = OwnMemoryInMiB();
    for ([[maybe_unused]] auto iteration : state)
        restart();
    const double after = OwnMemoryInMiB();
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_after_MiB"] = after;
    state.counters["growth_MiB"] = after - before;
    state.SetLabel(busiest.Name);
}
BENCHMARK(FiveHundredRestarts)->Iterations(500)->Unit(benchmark::kMillisecond);

/// From the main menu through the first ten levels, each played by its reference run and left for the next, silent
/// or with the music and sounds decoded and mixed. The headless window draws nothing, so drawing is left out.
void TenLevelsFromMenu(benchmark::State& state) {
    const bool withSound = state.range() != 0;
    double longestLoading = 0, longestLaterLoading = 0, longestPlaying = 0;
    std::string slowestLoad, slowestPlay;
    const auto note = [](double ms, double& longest, std::string& where) {
        if (ms > longest) {
            longest = ms;
            where = ActiveLevel().Scene.Name;
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        HeadlessGame game(HeadlessGame::Landscape, {}, withSound ? SoundOutput::Speakers : SoundOutput::None);
        for (int level = 0; level < 10; ++level) {
            const double loading = LongestFrameUntilLevel(game, [level] {
                if (level == 0)
                    Service<ILevelManager>().LoadFirstLevel();
                else
                    Service<ILevelManager>().LoadNextLevel();
            });
            note(loading, longestLoading, slowestLoad);
            // The first level brings the pictures, sounds and templates that all levels share.
            if (level > 0)
                longestLaterLoading = std::max(longestLaterLoading, loading);
            const TimedRun run = PlayTimed(game, ReferenceRuns::Load(ActiveLevel())[HighscoreCategory::Time]);
            if (!run.ReachedGoal)
                throw std::runtime_error(ActiveLevel().Scene.Name + " missed its goal.");
            // The end of the level, with its screen and sounds, before the next is asked for.
            std::vector<double> frames = run.Milliseconds();
            for (int frame = 0; frame < 2 * LevelPilot::FrameRate; ++frame) {
                const BenchClock::time_point start = BenchClock::now();
                game.Frame();
                frames.push_back(MillisecondsSince(start));
            }
            note(Spread::Of(frames).Max, longestPlaying, slowestPlay);
        }
    }
    state.counters["longest_loading_ms"] = longestLoading;
    state.counters["later_loading_ms"] = longestLaterLoading;
    state.counters["longest_playing_ms"] = longestPlaying;
    state.SetLabel(fmt::format("{}; slowest load {}, slowest frame in play {}", withSound ? "with sound" : "silent",
                               slowestLoad, slowestPlay));
}
BENCHMARK(TenLevelsFromMenu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Start to first frame and resident memory in the busiest level, against a bare window; needs a display.
void StartToFirstFrame(benchmark::State& state) {
    StartUpAgainstBareWindow(state, Busiest().Id);
    state.SetLabel(Busiest().Name);
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillfenGames::VeltrimPlok

#include "core/api/ServiceLocator.h"
#include "platform/graphics/Graphics.h"
#include "platform/world/Scenes.h"
#include "runs/api/ILevelManager.h"
#include "tools/bench/Allocations.h"
#include "tools/harness/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace QuillfenGames::VeltrimPlok {
namespace {

/// A frame up to the finished draw list, while the character turns and waits for the first tap.
void LevelFrame(benchmark::State& state) {
    HeadlessGame game(HeadlessGame::Landscape);
    game.Pilot().Enter(static_cast<int>(state.range()));
    game.Pilot().AwaitFrame(120);

    const size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        game.Frame();
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = static_cast<double>(Graphics::LastFrame().Batches().size());
}
BENCHMARK(LevelFrame)->Arg(7)->Unit(benchmark::kMicrosecond);

/// The frame in which a level's scene is unloaded, loaded again and started.
void SceneSwap(benchmark::State& state) {
    HeadlessGame game(HeadlessGame::Landscape);
    game.Pilot().Enter(static_cast<int>(state.range()));
    game.Pilot().AwaitFrame(60);

    const std::string scene = Service<ILevelManager>().GetActiveLevelData()->Scene.Name;
    for ([[maybe_unused]] auto iteration : state) {
        Scenes::Unload(scene);
        Scenes::LoadAdditively(scene);
        game.Frame();
    }
}
BENCHMARK(SceneSwap)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillfenGames::VeltrimPlok

/*
 * Parses the command line into one of five jobs and runs it on the given level ids, or on the
 * whole level order when none are given. The jobs take one level at a time under ForEach, which
 * prints their results and turns exceptions into failure lines. The thumbnail sheet is the
 * exception: it takes the ids together and bypasses ForEach.
 */
#include "core/api/ServiceLocator.h"
#include "platform/base/Log.h"
#include "runs/api/ILevelManager.h"
#include "tools/levels/Render.h"
#include "tools/levels/Room.h"
#include "tools/levels/Solve.h"
#include "tools/levels/Timing.h"
#include "tools/levels/Verify.h"
#include "tools/levels/Workshop.h"

#include <CLI/CLI.hpp>

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

namespace {

// The ids are copied out as numbers, so they outlast the game that is opened here just to read the
// order.
std::vector<int> AllLevelIds() {
    const Workshop game(HeadlessGame::Portrait);
    std::vector<int> ids;
    for (const auto& level : Service<ILevelManager>().GetLevelOrder()->Order())
        ids.push_back(level->ID());
    return ids;
}

/// Prints a line for each level and one for all, and gives the exit code.
int ForEach(const std::vector<int>& ids, std::string_view done, const std::function<std::string(int)>& work) {
    size_t failures = 0;
    for (const int id : ids) {
        fmt::print("{:3}  ", id);
        // The id has no line end yet, so without the flush it could stay buffered while a long job
        // runs.
        std::fflush(stdout);
        try {
            fmt::print("{}\n", work(id));
        } catch (const std::exception& error) {
            fmt::print("FAILED: {}\n", error.what());
            ++failures;
        }
    }
    if (failures > 0)
        fmt::print("{} of {} levels failed\n", failures, ids.size());
    else
        fmt::print("{} levels {}\n", ids.size(), done);
    // The exit code is 0 or 1, however many levels failed.
    return failures > 0;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Works on the levels in the project's data folder. See docs/levels.md.");
    app.require_subcommand(1);
    std::vector<int> ids;
    float effort = 1;
    bool paths = false, sheet = false;

    CLI::App* solve = app.add_subcommand("solve", "Find the four reference runs and store what they earn");
    CLI::App* verify = app.add_subcommand("verify", "Play the stored runs in the real game, in both orientations");
    CLI::App* render = app.add_subcommand("render", "Draw the thumbnails");
    CLI::App* room = app.add_subcommand("room", "Find the widest margin from harm that a run to the goal can keep");
    CLI::App* timing = app.add_subcommand("timing", "Find how early or late each tap of the stored runs may come");
    // The verbs can share one vector because exactly one of them is accepted per call.
    for (CLI::App* verb : {solve, verify, render, room, timing})
        verb->add_option("ids", ids, "Level ids; all levels if there are none");
    solve->add_option("--effort", effort, "Widens the search")->check(CLI::Range(0.1, 50.0));
    render->add_flag("--paths", paths, "Draw each level with its reference paths instead");
    render->add_flag("--sheet", sheet, "Put the existing thumbnails on one sheet instead");
    // Returns from main by itself on a wrong argument or --help.
    CLI11_PARSE(app, argc, argv);

    Log::SetTerminalLevel(Log::Level::Error);
    if (ids.empty())
        ids = AllLevelIds();
    if (*solve)
        return ForEach(ids, "solved", [&](int id) { return Solve(id, effort); });
    if (*verify)
        return ForEach(ids, "verified", Verify);
    if (*room)
        return ForEach(ids, "measured", MeasureRoom);
    if (*timing)
        return ForEach(ids, "measured", MeasureTiming);

    // Render is the one verb left here. With --sheet, --paths has no effect.
    LevelPainter painter;
    if (!sheet)
        return ForEach(ids, "drawn", [&](int id) { return paths ? painter.Paths(id) : painter.Thumbnail(id); });
    fmt::print("{}\n", painter.Sheet(ids));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

/*
 * Keeps one list of taps per highscore category in a YAML file named after the level's scene,
 * written and read back under the same EnumName keys.
 */
#include "tools/harness/ReferenceRuns.h"

#include "gameplay/api/LevelData.h"
#include "platform/host/Devices.h"
#include "platform/storage/Files.h"

#include <fmt/ranges.h>

namespace QuillfenGames::VeltrimPlok {
namespace {

std::filesystem::path PathOf(const LevelData& level) {
    return SourceFolder() / "tools/levels/runs" / (level.Scene.Name + ".yaml");
}

} // namespace

std::filesystem::path SourceFolder() {
    // Besides resolving the two steps up, canonical throws when the folder does not exist.
    return std::filesystem::canonical(ExecutableFolder() / "../.."); // from build/<preset>
}

ReferenceRuns ReferenceRuns::Load(const LevelData& level) {
    const Node file = Node::Parse(Files::Read(PathOf(level)), PathOf(level).filename());
    ReferenceRuns runs;
    for (const HighscoreCategory category : AllHighscoreCategories)
        ReadField(file.Get(EnumName(category)), runs[category], nullptr);
    return runs;
}

void ReferenceRuns::Save(const LevelData& level) const {
    std::string text =
        "# Written by `veltrimplok-levels solve`: the frames, from the level's first, in which each run taps.\n";
    // The range formatting of fmt prints a list as [12, 40], which YAML reads as a sequence, so
    // Load can parse what is written here.
    for (const HighscoreCategory category : AllHighscoreCategories)
        text += fmt::format("{}: {}\n", EnumName(category), (*this)[category]);
    Files::CreateFolder(PathOf(level).parent_path());
    Files::Write(PathOf(level), text);
}

} // namespace QuillfenGames::VeltrimPlok

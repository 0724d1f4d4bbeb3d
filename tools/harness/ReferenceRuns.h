#pragma once

#include "runs/api/HighscoreCategory.h"
#include "tools/harness/LevelPilot.h"

#include <filesystem>
#include <string>

namespace QuillfenGames::VeltrimPlok {

class LevelData;

/// The project's own folder, where the tools read and write.
std::filesystem::path SourceFolder();

/// The taps that earned a level's DevStats, kept in tools/levels/runs/.
class ReferenceRuns {
public:
    /// Throws when the level has not been solved.
    static ReferenceRuns Load(const LevelData& level);
    void Save(const LevelData& level) const;

    Taps& operator[](HighscoreCategory category) { return _taps.at(static_cast<size_t>(category)); }
    const Taps& operator[](HighscoreCategory category) const { return _taps.at(static_cast<size_t>(category)); }

private:
    std::array<Taps, AllHighscoreCategories.size()> _taps;
};

} // namespace QuillfenGames::VeltrimPlok

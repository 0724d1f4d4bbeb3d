/*
 * Stores and ranks runs on the device, with one file for each level. Once offline mode begins,
 * this component takes over as the registered service. A submission reads the level's file, flags
 * the row against earlier rows, writes everything back and then updates the cache of personal
 * bests. Lists are read from the file each time, while a player's best comes from the cache first.
 * Callbacks run before the call returns.
 */
#include "runs/highscores/HighscoreController_Local.h"

#include "core/api/ServiceLocator.h"
#include "core/save/WriteReadPersistentData.h"
#include "online/api/PlayModeController.h"
#include "platform/storage/Cryptography.h"
#include "runs/api/HighscoreUtilities.h"
#include "runs/api/RunUtilities.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr size_t RowsShown = 10;

Files::Path FileOf(int levelId) {
    return Files::DataFolder() / "LocalHighscores" / fmt::format("{}.highscores", levelId);
}

struct Reading {
    Result Outcome;
    /// Empty after a failure.
    LevelHighscores Level;
};

// Every outcome carries the level id, so callers can go on with an empty level after a failure. A
// file in which even one row belongs to another level is refused as a whole.
Reading Read(int levelId) {
    const Files::Path path = FileOf(levelId);
    if (!Files::IsFile(path)) {
        return {
            {false, fmt::format("No highscores found for Level {}. File {} doesn't exist.", levelId, path.string())},
            {levelId}};
    }
    std::optional<LevelHighscores> stored;
    const Result outcome = WriteReadPersistentData::TryLoadData(stored, path);
    if (!stored)
        return {outcome, {levelId}};
    if (std::ranges::any_of(stored->Highscores, [&](const auto& row) { return row.LevelId() != levelId; }))
        return {{false, fmt::format("File {} holds rows of another level.", path.string())}, {levelId}};
    return {outcome, {levelId, std::move(stored->Highscores)}};
}

// Compares the row only with earlier rows under the same player name, and writes the flags into
// the row itself.
void FlagPersonalBests(HighscoreEntry& row, const LevelHighscores& earlierRows) {
    const auto previous = earlierRows.GetPlayerHighscores(row.PlayerName());
    row.IsPlayersFastestRun = RunUtilities::IsFasterThan(row, previous.Fastest);
    row.IsPlayersFastest100Run = RunUtilities::IsFaster100Than(row, previous.Fastest100);
    row.IsPlayersLeastStepRun = RunUtilities::HasLowerStepCountThan(row, previous.LeastStep);
    row.IsPlayersLeastStep100Run = RunUtilities::HasLowerStepCount100Than(row, previous.LeastStep100);
}

} // namespace

void HighscoreController_Local::Start() {
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &HighscoreController_Local::OnEnterOfflineMode, 2);
}

void HighscoreController_Local::OnEnterOfflineMode() {
    ServiceLocator::Current().Replace(*this);
}

void HighscoreController_Local::SubmitHighscore(std::shared_ptr<HighscoreEntry> newEntry, SubmitCallback callback) {
    callback(Store(*newEntry));
}

Result HighscoreController_Local::Store(HighscoreEntry& row) {
    auto [outcome, level] = Read(row.LevelId());
    // Has to come before the row is added, or the row would be compared with itself. The flags are
    // then part of the copy that is saved.
    FlagPersonalBests(row, level);
    level.Highscores.push_back(row);

    const Files::Path path = FileOf(row.LevelId());
    // The old file is moved out of the way before a new one is written, and if that fails nothing
    // is written. A missing file also counts as a failed read, so the first row of a level passes
    // through here too.
    if (!outcome.Success) {
        if (Result setAside = WriteReadPersistentData::TrySetAside(path); !setAside.Success)
            return setAside;
    }
    try {
        Files::CreateFolder(path.parent_path());
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return {false, error.what()};
    }
    const Result written = WriteReadPersistentData::TrySaveData(level, path);
    // Only a best that is on disk is answered as one.
    if (written.Success) {
        for (const HighscoreCategory category : AllHighscoreCategories) {
            if (row.IsPlayersBest(category))
                m_highscoreCache.SetHighscore(category, row);
        }
    }
    return written;
}

void HighscoreController_Local::GetHighscoreList(int levelId, HighscoreCategory category, ListCallback callback) {
    auto [outcome, level] = Read(levelId);
    std::vector<HighscoreEntry> rows = HighscoreUtilities::SortHighscores(
        std::move(level.Highscores), HighscoreUtilities::ValidateHighscoreCategory(levelId, category));
    // Taking the smaller number keeps a short list from being padded: 14 rows become 10, but 3
    // stay 3.
    rows.resize(std::min(rows.size(), RowsShown));
    // Placements start at 1 and follow the sorted order.
    for (int placement = 0; HighscoreEntry & row : rows)
        row.SetPlacement(++placement);
    callback(outcome, LevelHighscores{levelId, std::move(rows)});
}

std::optional<RunResultPersistentData> HighscoreController_Local::GetPlayerHighscore(int levelId,
                                                                                     HighscoreCategory category) {
    // Done before the lookup, so that reading and filling the cache use the same key.
    category = HighscoreUtilities::ValidateHighscoreCategory(levelId, category);
    if (!m_highscoreCache.GetHighscore(levelId, category)) {
        const std::optional<HighscoreEntry> best = Read(levelId).Level.GetBestRun(category);
        m_highscoreCache.SetHighscore(levelId, category, best ? std::optional(best->ToRunResult()) : std::nullopt);
    }
    return m_highscoreCache.GetHighscore(levelId, category);
}

std::string HighscoreController_Local::GetHighscoreEntryId(int) {
    return Cryptography::NewGuid();
}

} // namespace QuillfenGames::VeltrimPlok

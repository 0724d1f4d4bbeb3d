// A level's local highscore file, and the cache of bests that goes to the backend as a text.
#include "fuzz/SavedRecord.h"
#include "runs/api/HighscoreCache.h"
#include "runs/api/HighscoreUtilities.h"
#include "runs/api/LevelHighscores.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

// Tries the same text in two readings, first as a level's highscore file and then as the cache, so
// one input can exercise both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    const std::optional<std::string> file = Fuzzing::Text(Fuzzing::Bytes(data, size));
    if (!file)
        return 0;
    const std::string& text = *file;

    if (const auto level = Fuzzing::LoadLikeTheGame<LevelHighscores>(text)) {
        // The names come from the rows themselves, so each lookup is for a player that the level
        // has.
        for (const HighscoreEntry& row : level->Highscores)
            level->GetPlayerHighscores(row.PlayerName());
        const auto byTime = HighscoreUtilities::SortHighscoresByTime(level->Highscores);
        const auto bySteps = HighscoreUtilities::SortHighscoresBySteps(level->Highscores);
        // Only the number of rows is compared, not their order: three rows in must give three rows
        // out of both sorts.
        if (byTime.size() != level->Highscores.size() || bySteps.size() != level->Highscores.size())
            Fuzzing::Broken("Ordering the rows loses some.");
        // The results are dropped; the calls are made for what they might trip over, and no check
        // for an empty list precedes them.
        level->GetFastestRun();
        level->GetLeastStepRun();
    }

    HighscoreCache cache;
    try {
        cache.FromJSON(text);
    } catch (const std::exception&) {
        // Text that the cache refuses is ordinary input, so it ends the run without a finding.
        return 0;
    }
    // The cache's own text is the reference, not the input, which may spell the same content
    // differently.
    const std::string saved = cache.ToJSON();
    HighscoreCache again;
    try {
        again.FromJSON(saved);
    } catch (const std::exception& error) {
        Fuzzing::Broken("The cache's own text does not load.", std::string(error.what()) + "\n" + saved);
    }
    if (again.ToJSON() != saved)
        Fuzzing::Broken("The cache changes when its text is loaded again.", saved + "\n" + again.ToJSON());
    return 0;
}

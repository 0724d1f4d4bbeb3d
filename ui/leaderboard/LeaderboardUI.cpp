/*
 * Requests the highscore list of one level and category and builds a row for each entry.
 * Initialize has to come first; Load and Refresh then lead to Populate, which clears the rows and
 * sends the request, and OnListLoaded handles the answer. The `loading` flag keeps requests from
 * overlapping.
 */
#include "ui/leaderboard/LeaderboardUI.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/IHighscoreController.h"
#include "ui/api/IPopupManager.h"
#include "ui/leaderboard/LeaderboardEntry.h"

namespace QuillfenGames::VeltrimPlok {

void LeaderboardUI::Describe(Fields& fields) {
    fields("_entryTemplate", _entryTemplate);
    fields("_entriesParent", _entriesParent);
    fields("_loadingAnimation", _loadingAnimation);
    fields("passedTimeBeforeLoadingAnimation", passedTimeBeforeLoadingAnimation);
    fields.Operation("Refresh", this, &LeaderboardUI::Refresh);
    fields.Operation("RefreshDelayed", this, &LeaderboardUI::RefreshDelayed);
    fields.Operation("Load", this, &LeaderboardUI::Load);
}

void LeaderboardUI::Initialize(int levelId, std::string currentHighscoreId) {
    _levelId = levelId;
    _currentHighscoreId = std::move(currentHighscoreId);
    _initialized = true;
}

void LeaderboardUI::Load(HighscoreCategory category) {
    // Stored even while a list is loading. Refresh then only warns, but OnListLoaded notices the
    // difference and requests the new category.
    _highscoreCategory = category;
    Refresh();
}

void LeaderboardUI::Refresh() {
    if (!_initialized)
        throw std::logic_error("Leaderboard: Not initialized!");
    if (loading)
        Log::Warning(*this, "Leaderboard: Already loading!");
    else
        Populate();
}

void LeaderboardUI::Populate() {
    if (_levelId < 0)
        throw std::logic_error("Leaderboard: Level ID not set!");
    loading = true;
    // The old rows last until the frame ends, and must not take up room beside new ones that come at once.
    for (const auto& row : _entriesParent->Children())
        row->SetActive(false);
    _entriesParent->DestroyChildren();
    // Scheduled before the request, so that an answer arriving at once finds the delay and can
    // stop it. Answers quicker than the delay show no animation.
    _loadingAnimationDelay =
        Routines::After(passedTimeBeforeLoadingAnimation, {this, [this] { _loadingAnimation->SetActive(true); }});

    // The callback is not tied to this object's lifetime, so it checks `self` before touching it.
    // An error dialog appears even if the leaderboard is gone.
    const auto onAnswer = [self = Ref(this), board = WantedBoard()](Result result,
                                                                    std::optional<LevelHighscores> list) {
        if (!list)
            Service<IPopupManager>().ShowErrorDialog(result.ErrorMessage);
        if (self && self->_loadingAnimation)
            self->OnListLoaded(board, result, list);
        else
            Log::Info("Leaderboard: Loading animation object not set. Assuming that we're already in the next scene");
    };
    Service<IHighscoreController>().GetHighscoreList(_levelId, _highscoreCategory, {Lifetime::Forever(), onAnswer});
}

void LeaderboardUI::OnListLoaded(Board board, const Result& result, const std::optional<LevelHighscores>& list) {
    loading = false;
    _loadingAnimationDelay.Stop();
    _loadingAnimation->SetActive(false);
    // If Steps was chosen while Time was loading, the Time answer is dropped here and Populate
    // asks for Steps. `loading` is already false by then, and Populate sets it again.
    if (board != WantedBoard())
        return Populate();
    if (!result.Success || !list)
        return Log::Warning("{}", Log::Excerpt(result.ErrorMessage));

    for (const HighscoreEntry& entry : list->Highscores) {
        LeaderboardEntry& row = _entryTemplate.Instantiate(&*_entriesParent);
        row.Initialize(entry, entry.Id() == _currentHighscoreId);
        row.Object().SetActive(true);
    }
}

} // namespace QuillfenGames::VeltrimPlok

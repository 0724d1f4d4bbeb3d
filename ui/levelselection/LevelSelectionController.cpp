/*
 * Builds one card per level, in level order, from the player's progress and best scores. Start
 * fetches the order, which Populate needs, and Populate replaces all cards each time it runs.
 * Whether a card is unlocked is carried from one level to the next within the loop.
 */
#include "ui/levelselection/LevelSelectionController.h"

#include "core/api/ServiceLocator.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/ILevelManager.h"
#include "ui/leaderboard/LeaderboardUI.h"
#include "ui/panels/CanvasInteractionsManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// Gathers what a card shows about one level. Scores or saved data that don't exist leave their
// fields at the defaults of LevelStanding.
LevelStanding StandingIn(int levelId, const Progress& progress, IHighscoreController& highscores) {
    LevelStanding standing{.IsBeaten = progress.LevelIsBeaten(levelId)};
    if (const auto fastest = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Time))
        standing.BestTime = fastest->Time();
    if (const auto shortest = highscores.GetPlayerHighscore(levelId, HighscoreCategory::Steps))
        standing.BestSteps = shortest->StepsTaken();
    if (const LevelPersistentData* played = progress.GetLevelData(levelId)) {
        standing.Is100 = played->AllBonusPointsCollected;
        standing.Grade = played->BestLevelGrade;
    }
    return standing;
}

} // namespace

void LevelSelectionController::Describe(Fields& fields) {
    fields("_randomTemplate", _randomTemplate);
    fields("_parent", _parent);
    fields("_leaderboardUI", _leaderboardPanel.leaderboardUI);
    fields("_levelNameText", _leaderboardPanel.levelNameText);
    fields("_levelNumberText", _leaderboardPanel.levelNumberText);
    fields("_playButton", _leaderboardPanel.playButton);
    fields("_backButton", _leaderboardPanel.backButton);
    fields("_canvasInteractionsManager", _leaderboardPanel.canvasInteractionsManager);
    fields("_elementTemplates", _elementTemplates);
    fields.Operation("Populate", this, &LevelSelectionController::Populate);
}

void LevelSelectionController::Start() {
    _levelOrder = Service<ILevelManager>().GetLevelOrder();
    Populate();
}

void LevelSelectionController::Populate() {
    Scenes::SetActive(Object().OwningScene());
    const Progress& progress = Service<IProgressController>().GetProgress();
    auto& highscores = Service<IHighscoreController>();
    // Comes before the loop, so that the scores StandingIn reads are looked up after the reset.
    highscores.ResetCache();
    _parent->DestroyChildren();

    bool isUnlocked = true;
    for (size_t index = 0; const Asset<LevelData>& level : _levelOrder->Order()) {
        const LevelStanding standing = StandingIn(level->ID(), progress, highscores);
        TemplateFor(index++).Instantiate(&*_parent).Initialize(isUnlocked, level, standing, _leaderboardPanel);
        // Only the directly preceding level counts. If levels 1 and 2 are beaten and 3 is not, 3
        // is open and 4 is locked; were 4 beaten all the same, 5 would be open.
        isUnlocked = standing.IsBeaten;
    }
}

// The check for an empty list also protects the arithmetic below, where size - 1 would wrap around
// and the remainder would divide by zero.
const Template<LevelSelectionElement>& LevelSelectionController::TemplateFor(size_t index) {
    if (_elementTemplates.empty())
        throw std::logic_error("The level selection has no template for its cards.");
    if (_randomTemplate)
        index = std::uniform_int_distribution<size_t>(0, _elementTemplates.size() - 1)(_random);
    // With 3 templates taking turns, the card at index 4 gets template 1. A random index is
    // already in range and stays as it is.
    return _elementTemplates[index % _elementTemplates.size()];
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Opens the shared leaderboard panel for one card's level. Initialize stores the level and the
 * panel; Open then points the leaderboard at the level, fills in its name and number, rewires the
 * buttons, loads the last used category and shows the panel.
 */
#include "ui/leaderboard/OpenLeaderboardFromLevelSelection.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/ILevelManager.h"
#include "ui/leaderboard/LeaderboardTabUI.h"
#include "ui/panels/CanvasInteractionsManager.h"

namespace QuillfenGames::VeltrimPlok {

void OpenLeaderboardFromLevelSelection::Initialize(Asset<LevelData> level, bool unlocked,
                                                   LeaderboardPanel leaderboardPanel, Ref<Button> ownButton) {
    levelData = level;
    isUnlocked = unlocked;
    panel = leaderboardPanel;
    openLeaderboardButton = ownButton;
    initialized = true;
}

void OpenLeaderboardFromLevelSelection::Open() {
    if (!initialized || !panel.leaderboardUI || levelData->ID() == ILevelManager::NoLevel)
        return Log::Error(*this, "Can't open leaderboard, because it hasn't been initialized.");

    // Has to precede SetActiveCategory below, whose load throws on a leaderboard that was never
    // initialised.
    panel.leaderboardUI->Initialize(levelData->ID(),
                                    Service<IHighscoreController>().GetHighscoreEntryId(levelData->ID()));
    panel.levelNameText->SetText(levelData->Name);
    panel.levelNumberText->SetText(fmt::format("#{}", levelData->LevelNumber));
    SetUpButtons();

    const Ref<LeaderboardTabUI> tabs = panel.leaderboardUI->Object().FindInChildren<LeaderboardTabUI>(true);
    tabs->SetActiveCategory(LastHighscoreCategory());
    panel.canvasInteractionsManager->Show("Leaderboard");
    // The play button of a locked level is not interactable, so the selection goes to the back
    // button.
    if (!isUnlocked)
        panel.backButton->Select();
}

void OpenLeaderboardFromLevelSelection::SetUpButtons() {
    panel.playButton->Object().Get<CanvasGroup>().SetInteractable(isUnlocked);
    if (isUnlocked) {
        // All cards share this button. Without clearing it, a press would also run Play on cards
        // opened earlier and load their levels too.
        panel.playButton->onClick.Clear();
        panel.playButton->onClick.Add(this, &OpenLeaderboardFromLevelSelection::Play);
    }
    // The card that was opened last listens last, and so ends up selected.
    panel.backButton->onClick.RemoveAllOf(this);
    panel.backButton->onClick.Add(this, &OpenLeaderboardFromLevelSelection::SelectOwnButton);
}

void OpenLeaderboardFromLevelSelection::Play() {
    Service<ILevelManager>().LoadLevel(levelData->ID());
}

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "gameplay/api/LevelData.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

class CanvasInteractionsManager;
class LeaderboardUI;

/// The one leaderboard panel that all the cards of the level selection share.
struct LeaderboardPanel {
    Ref<LeaderboardUI> leaderboardUI;
    Ref<CanvasInteractionsManager> canvasInteractionsManager;
    Ref<Label> levelNameText, levelNumberText;
    /// Its object carries a canvas group.
    Ref<Button> playButton;
    Ref<Button> backButton;
};

/// For the button on a level's card that opens that level's leaderboard.
class OpenLeaderboardFromLevelSelection final : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("Open", this, &OpenLeaderboardFromLevelSelection::Open); }

    /// `ownButton` gets the selection back when the panel is left.
    void Initialize(Asset<LevelData> level, bool unlocked, LeaderboardPanel leaderboardPanel, Ref<Button> ownButton);
    void Open();

private:
    void SetUpButtons();
    void Play();
    void SelectOwnButton() { openLeaderboardButton->Select(); }

    bool initialized = false;
    bool isUnlocked = false;
    Asset<LevelData> levelData;
    LeaderboardPanel panel;
    Ref<Button> openLeaderboardButton;
};

} // namespace QuillfenGames::VeltrimPlok

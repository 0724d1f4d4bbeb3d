#include "ui/Register.h"

#include "ui/hud/CounterViews.h"
#include "ui/hud/IconPulses.h"
#include "ui/hud/LevelViews.h"
#include "ui/hud/PlayerGoalIndicator.h"
#include "ui/hud/PowerupIndicatorController.h"
#include "ui/hud/RacingOpponentView.h"
#include "ui/leaderboard/CategoryLabel.h"
#include "ui/leaderboard/LeaderboardEntry.h"
#include "ui/leaderboard/LeaderboardTabUI.h"
#include "ui/leaderboard/OpenLeaderboardFromLevelSelection.h"
#include "ui/localization/LocalizationManager_Default.h"
#include "ui/localization/LocalizedTextmesh.h"
#include "ui/panels/CanvasInteractionsManager.h"
#include "ui/results/InfoAreaUI.h"
#include "ui/results/RunDataUI.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterUI() {
    TypeRegistry::Add<LocalizationManager_Default, LocalizedTextmesh>();
    TypeRegistry::Add<CanvasInteractionsManager, Tabs>();
    TypeRegistry::Add<InfoAreaUI, RunDataUI, LeaderboardUI, LeaderboardEntry, LeaderboardTabUI, CategoryLabel,
                      OpenLeaderboardFromLevelSelection>();
    TypeRegistry::Add<RacingOpponentView>();
    TypeRegistry::Add<UpdateLevelTimeView, UpdateLevelStepView, UpdateLevelScoreView, UpdateLevelTime_AnimateUI,
                      UpdateLevelStep_AnimateUI>();
    TypeRegistry::Add<LevelNameText, LevelNumberText, UpdateTotalBonusView, HideWhenThereAreNoBonusPoints>();
    TypeRegistry::Add<PowerupIndicatorController, PowerupIndicator, Powerup_FlyToUI, PlayerGoalIndicator>();
}

} // namespace QuillfenGames::VeltrimPlok

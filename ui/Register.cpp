/*
 * Adds the component types of the UI to the TypeRegistry in one call, grouped roughly by the part
 * of the UI they serve. The types are template arguments, so a misspelt name or a lacking include
 * stops the build, whereas a type left off the lists goes unnoticed by the compiler. A new
 * component therefore needs two edits here: its include above and its name in one of the groups.
 */
#include "ui/Register.h"

#include "ui/dialogs/PopupManager_Default.h"
#include "ui/effects/AnimateUIElementsIn.h"
#include "ui/effects/CircleGraphic.h"
#include "ui/effects/LaolaLetters.h"
#include "ui/feedback/FPSDisplay.h"
#include "ui/feedback/FeedbackForm.h"
#include "ui/feedback/LogConsoleSwitches.h"
#include "ui/feedback/OpenLink.h"
#include "ui/feedback/Screenshot.h"
#include "ui/hud/ControlHint.h"
#include "ui/hud/CounterViews.h"
#include "ui/hud/IconPulses.h"
#include "ui/hud/LevelViews.h"
#include "ui/hud/PlayerGoalIndicator.h"
#include "ui/hud/PowerupIndicatorController.h"
#include "ui/hud/RacingOpponentView.h"
#include "ui/layout/ActivateDependingOnDimensions.h"
#include "ui/layout/ActivateObjectsBasedOnProgress.h"
#include "ui/layout/AutoScroll.h"
#include "ui/layout/ClampGridCellSizeToAvailableSpace.h"
#include "ui/layout/ClampPosition.h"
#include "ui/layout/CoupleToggleToObject.h"
#include "ui/layout/FitRawImage.h"
#include "ui/layout/RebuildLayoutOnStart.h"
#include "ui/layout/ResponsiveLayoutGroup.h"
#include "ui/layout/ReverseLayoutOnMobile.h"
#include "ui/leaderboard/CategoryLabel.h"
#include "ui/leaderboard/LeaderboardEntry.h"
#include "ui/leaderboard/LeaderboardTabUI.h"
#include "ui/leaderboard/OpenLeaderboardFromLevelSelection.h"
#include "ui/levelselection/LevelSelectionController.h"
#include "ui/levelselection/ScrollToSelectedLevelSelectionElement.h"
#include "ui/levelselection/SelectLikeliestLevel.h"
#include "ui/localization/LocalizationManager_Default.h"
#include "ui/localization/LocalizedTextmesh.h"
#include "ui/navigation/ControlSchemeSpriteUpdater.h"
#include "ui/navigation/DisableButtonAfterFirstClick.h"
#include "ui/navigation/HighlightSelectedUIElement.h"
#include "ui/navigation/InputActionTriggers.h"
#include "ui/navigation/NavigateWithController.h"
#include "ui/navigation/ScaleRotateButtonWhenSelected.h"
#include "ui/navigation/ScrollSelectedIntoView.h"
#include "ui/navigation/ScrollToSelectedElement.h"
#include "ui/navigation/SelectionKeepers.h"
#include "ui/navigation/SubmitTriggers.h"
#include "ui/navigation/UIControllerManager.h"
#include "ui/navigation/WrapAroundAutomaticNavigation.h"
#include "ui/panels/CanvasInteractionsManager.h"
#include "ui/results/InfoAreaUI.h"
#include "ui/results/RunDataUI.h"
#include "ui/settings/GhostDropdowns.h"
#include "ui/settings/LanguageSelectionDropdown.h"
#include "ui/settings/OnOffDropdowns.h"
#include "ui/settings/PlayModeDropdown.h"
#include "ui/settings/PlayerNameSetting.h"
#include "ui/settings/ResolutionDropdown.h"
#include "ui/settings/VersionInfo.h"
#include "ui/settings/WindowedModeDropdown.h"

namespace QuillfenGames::VeltrimPlok {

// Holds no state and makes no choices: each Add call takes a whole group, and the groups share
// nothing but the registry.
void RegisterUI() {
    TypeRegistry::Add<LocalizationManager_Default, LocalizedTextmesh>();
    // Tabs has no include of its own name here and arrives through another header, as do several
    // types below. Before removing an include, check which of the listed types it brings in.
    TypeRegistry::Add<CanvasInteractionsManager, Tabs>();
    TypeRegistry::Add<InfoAreaUI, RunDataUI, LeaderboardUI, LeaderboardEntry, LeaderboardTabUI, CategoryLabel,
                      OpenLeaderboardFromLevelSelection>();
    // The popup manager creates both dialogs from its templates, and their headers come in through
    // its own. Their common base, Dialog, is not listed, only the two final classes.
    TypeRegistry::Add<PopupManager_Default, ConfirmationDialog, ErrorDialog, UIControllerManager,
                      NavigateWithController>();
    TypeRegistry::Add<TriggerEventOnInputAction, TriggerThisButtonOnInputAction, ClickButtonOnInputSubmit,
                      TriggerEventOnInputSubmit, ControlSchemeSpriteUpdater, DisableButtonAfterFirstClick>();
    // selectNextOnDisable really starts with a small letter. The name has to match the class
    // exactly.
    TypeRegistry::Add<SelectPreviouslySelectedElement, SelectOnEnable, selectNextOnDisable,
                      SelectWhenNothingElseIsSelected, HighlightSelectedUIElement, ScaleRotateButtonWhenSelected,
                      WrapAroundAutomaticNavigation, ScrollSelectedIntoView, ScrollToSelectedElement>();
    TypeRegistry::Add<CoupleToggleToObject, ActivateDependingOnDimensions, ClampGridCellSizeToAvailableSpace,
                      ClampPosition, RebuildLayoutOnStart, ResponsiveLayoutGroup, ReverseLayoutOnMobile, FitRawImage,
                      AutoScroll, ActivateObjectsBasedOnProgress>();
    TypeRegistry::Add<LevelSelectionController, LevelSelectionElement, ScrollToSelectedLevelSelectionElement,
                      SelectLikeliestLevel>();
    // The class is VersionInfoUi although its header is VersionInfo.h.
    TypeRegistry::Add<PlokDropdown, GoalIndicatorDropdown, VSyncDropdown, WindowedModeDropdown, ResolutionDropdown,
                      PlayModeDropdown, LanguageSelectionDropdown, GhostCategoryDropdown, GhostSourceDropdown,
                      PlayerNameSetting, VersionInfoUi>();

    // UIAnimation, from the same header as AnimateUIElementsIn, is absent because it is no
    // component but a plain struct that the component holds in a list.
    TypeRegistry::Add<AnimateUIElementsIn, LaolaLetters, CircleGraphic>();
    TypeRegistry::Add<Screenshot, FeedbackForm, OpenLink, FPSDisplay, HideLogConsole, SecretButton_ToggleLogConsole>();
    TypeRegistry::Add<RacingOpponentView, ControlHint>();
    // The names ending in _AnimateUI are separate types from the views they resemble, so each has
    // its own entry.
    TypeRegistry::Add<UpdateLevelTimeView, UpdateLevelStepView, UpdateLevelScoreView, UpdateLevelTime_AnimateUI,
                      UpdateLevelStep_AnimateUI>();
    TypeRegistry::Add<LevelNameText, LevelNumberText, UpdateTotalBonusView, HideWhenThereAreNoBonusPoints>();
    // The last group mixes the powerup types with the goal indicator. Grouping is for the reader:
    // a type needs to stand in one list, whichever it is.
    TypeRegistry::Add<PowerupIndicatorController, PowerupIndicator, Powerup_FlyToUI, PlayerGoalIndicator>();
}

} // namespace QuillfenGames::VeltrimPlok

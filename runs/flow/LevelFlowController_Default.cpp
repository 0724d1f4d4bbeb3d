/*
 * Runs one attempt at a level as a chain of coroutines: load the ghost, give the player control,
 * wait for the first tap, wait for the goal or a death, then grade the run and show the end screen
 * or restart. The event handlers set flags, which the main routine polls, and do at once only what
 * can't wait, such as stopping the timer. The ghost arrives through a callback that also ends in a
 * flag. Trouble with the ghost is logged and the level starts without it.
 */
#include "runs/flow/LevelFlowController_Default.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/health/HasHealth.h"
#include "gameplay/input/InputState_PlayRecordedRun.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IPreferencesController.h"
#include "presentation/api/IInteractSoundManager.h"
#include "presentation/api/IMusicController.h"
#include "presentation/camera/LevelOverview.h"
#include "runs/api/Goal.h"
#include "runs/api/IGradingController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/IHighscoreRunRecordingController.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/RunCounters.h"
#include "runs/levelend/LevelEndScreen.h"
#include "runs/recording/RecordRun.h"
#include "ui/hud/RacingOpponentView.h"
#include "ui/panels/CanvasInteractionsManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using Self = LevelFlowController_Default;

constexpr double SecondsAfterGoal = 1.5;
constexpr double SecondsAfterDeath = 1.0;

/// The best of the grades that apply. The grading service keeps all four for the end screen.
std::string GradeRun(const LevelData& level, TimeSpan time, int stepCount, int bonusPoints) {
    auto& grading = Service<IGradingController>();
    const DevStats& stats = level.DeveloperStats();
    const auto steps = static_cast<float>(stepCount);
    // Both sides are counts of pickups. With 3 of 4 collected, the time and step grades are still
    // worked out, while the two bonus grades are set to their defaults.
    const bool hasAllPoints = bonusPoints == level.BonusPointCount();
    return grading.GetBestGrade({
        grading.GetTimeGrade(time, stats),
        grading.GetStepsGrade(steps, stats),
        hasAllPoints ? grading.GetTimeWithBonusGrade(time, stats) : grading.SetTimeWithBonusGradeDefault(),
        hasAllPoints ? grading.GetStepsWithBonusGrade(steps, stats) : grading.SetStepsWithBonusGradeDefault(),
    });
}

} // namespace

void LevelFlowController_Default::Describe(Fields& fields) {
    fields("_player", _player);
    fields("_completedScreen", _completedScreen);
    fields("_levelOverview", _levelOverview);
    fields("_runRecorder", _runRecorder);
    fields("_ghostIsLoadingNotification", _ghostIsLoadingNotification);
    fields("_racingOpponentViews", _racingOpponentViews);
    fields("_ghostTemplate", _ghostTemplate);
    fields("_inGameCanvas", _inGameCanvas);
}

// The components are fetched first because the subscriptions need them, and the flow starts last
// because its routines use both.
void LevelFlowController_Default::InitializeService() {
    _playerInputProvider = &_player->Get<PlokerInputProvider>();
    _playerHealth = &_player->Get<HasHealth>();
    _playerMovement = &_player->Get<PlokerMovement>();
    _playerHealth->onDied.Add(this, &Self::OnPlayerDied);
    Goal::onGoalActivated.Add(this, &Self::OnGoalActivated);
    _playerMovement->onPivotChanged.Add(this, &Self::OnPlayerStartedMoving);
    BeginLevelFlow();
}

void LevelFlowController_Default::TerminateService() {
    // This event belongs to the Goal class rather than to one goal, so a handler left on it would
    // outlast this object.
    Goal::onGoalActivated.RemoveAllOf(this);
    if (_playerHealth)
        _playerHealth->onDied.RemoveAllOf(this);
    if (_playerMovement)
        _playerMovement->onPivotChanged.RemoveAllOf(this);
}

Routine LevelFlowController_Default::_LevelFlow() {
    Service<IHighscoreController>().ResetCache();
    co_await NextFrame();
    co_await NextFrame();

    const Asset<LevelData> level = Service<ILevelManager>().GetActiveLevelData();
    // Starting a level whose track is already playing, as after a restart, doesn't begin the music
    // again.
    if (auto& music = Service<IMusicController>(); music.CurrentTrack() != level->Music())
        music.Play(level->Music());
    _levelOverview->EnterOverviewImmediate();
    // Input is given to the player only after this wait, so the run can't begin while the ghost is
    // still loading.
    co_await _LoadGhost(level->ID());
    _ghostIsLoadingNotification->SetActive(false);

    // A character that dies before the first tap can never give one: the run is then over without having begun.
    Service<ILevelStepCountController>().ResetCount();
    if (!IsRunOver())
        _playerInputProvider->SetInput_Player();
    // The second condition covers a death before the first tap, without which this wait would
    // never end. BeginRun is then skipped, but _EndRun still follows.
    co_await Until([this] { return _playerStartedMoving || IsRunOver(); });
    if (!IsRunOver())
        BeginRun();
    co_await Until([this] { return IsRunOver(); });
    co_await _EndRun(level);
}

Routine LevelFlowController_Default::_LoadGhost(int levelId) {
    const Preferences& preferences = Service<IPreferencesController>().GetPreferences();
    const GhostMode mode = preferences.GhostMode;
    const GhostSource source = preferences.GhostSource;
    // Leaves before the notification is switched on, and without asking for a ghost.
    if (mode == GhostMode::None)
        co_return;
    _ghostIsLoadingNotification->SetActive(true);
    // Gives the notification a frame to appear, since a controller that reads the ghost from a
    // file may hold up the game until it is done.
    co_await NextFrame();
    // The preferences file may hold a mode that does not exist, which must not keep every level from starting.
    if (Log::Guarded([&] { LoadGhostData(levelId, mode, source); }))
        co_await Until([this] { return _ghostLoadingDone; });
}

void LevelFlowController_Default::BeginRun() {
    _levelOverview->LeaveOverviewAnimated();
    // The ghost is set going in the same call that starts the timer, so both runs begin together.
    // There is no ghost if none was wanted or loading failed.
    if (_ghost)
        _ghost->Object().Get<PlokerInputProvider>().SetInput_PlayRecordedRun();
    Service<ILevelTimeController>().StartTimer();
    // Comes after StartTimer, so listeners find the timer running.
    onPlayerStartedMoving.Raise();
}

Routine LevelFlowController_Default::_EndRun(Asset<LevelData> level) {
    Service<IInteractSoundManager>().StopAllPowerUpSounds();
    // The figures and the outcome are copied before the first wait. A death after the goal would
    // still reach OnPlayerDied, which stops the timer again and so measures a later time.
    const int bonusPoints = Service<ILevelScoreController>().CollectedBonusPoints();
    const TimeSpan time = Service<ILevelTimeController>().Timer();
    const int steps = Service<ILevelStepCountController>().StepCount();
    // The goal wins if both flags are set by now: the run counts as completed.
    const bool isCompleted = _playerCompletedLevel;
    if (isCompleted)
        _levelOverview->EnterOverviewAnimated();
    co_await NextFrame();

    // Failed runs are graded and given an id as well, though only a completed one is passed on
    // below.
    const RunData runData(level->ID(), isCompleted ? RunData::LevelOutcome::Completed : RunData::LevelOutcome::Failed,
                          time, bonusPoints, steps, DateTime::Now(), _runRecorder->Recording(),
                          GradeRun(*level, time, steps, bonusPoints));
    // The end screen comes without a loading screen: what it needs is loaded while the level's end stands.
    if (isCompleted)
        _completedScreen->Warm();
    // The wait is 1.5 seconds after a goal and 1 second after a death.
    co_await RealSeconds(isCompleted ? SecondsAfterGoal : SecondsAfterDeath);
    if (isCompleted)
        co_await _ShowEndScreen(runData);
    else
        Service<ILevelManager>().RestartLevel();
}

// Takes the run by value, so that the coroutine owns it while the scene loads and can then move it
// on.
Routine LevelFlowController_Default::_ShowEndScreen(RunData runData) {
    co_await _completedScreen->_Load();
    // That load is refused if the player is already leaving the level.
    if (auto* endScreen = Scenes::FindFirst<LevelEndScreen>())
        co_await endScreen->Execute(std::move(runData));
    else
        Log::Warning(*this, "There is no end screen to hand the run to.");
}

void LevelFlowController_Default::OnPlayerStartedMoving() {
    // Only the first pivot change matters, so the handler removes itself.
    _playerMovement->onPivotChanged.RemoveAllOf(this);
    _playerStartedMoving = true;
}

void LevelFlowController_Default::OnGoalActivated() {
    Goal::onGoalActivated.RemoveAllOf(this);
    LevelCompleted();
    OnRunOver();
}

void LevelFlowController_Default::OnPlayerDied() {
    _playerHealth->onDied.RemoveAllOf(this);
    LevelFailed();
    OnRunOver();
}

// Can run twice in one attempt, when a death follows the goal, because each handler removes only
// its own subscription.
void LevelFlowController_Default::OnRunOver() {
    _inGameCanvas->MakeAllPanelsNonInteractable();
    // Stopped in the event itself, so the time leaves out the delay until the routine next polls
    // its flags. If the timer was never started, it measures 0.
    Service<ILevelTimeController>().StopTimer();
}

void LevelFlowController_Default::LoadGhostData(int levelId, GhostMode ghostMode, GhostSource ghostSource) {
    // Must be cleared before the request. The local controller calls back before GetRecording
    // returns, so clearing it afterwards would wipe out the answer and leave _LoadGhost waiting
    // for good.
    _ghostLoadingDone = false;
    Service<IHighscoreRunRecordingController>().GetRecording(levelId, ghostMode, ghostSource,
                                                             {this, &Self::OnGhostRunLoaded});
}

void LevelFlowController_Default::OnGhostRunLoaded(Result result, std::optional<HighscoreRunRecording> ghost) {
    // The order matters: the ghost must be there before it is asked whether it is whole, and
    // CanReplay needs its recording.
    if (result.Success && ghost && ghost->IsWhole() && InputState_PlayRecordedRun::CanReplay(*ghost->Recording))
        Log::Guarded([&] { SpawnGhost(*ghost->Recording, *ghost->RunData); });
    else
        Log::Info("Failed to load Ghost RunRecording!");
    // Set after a failure too, since _LoadGhost waits for an answer and not for a ghost.
    _ghostLoadingDone = true;
}

void LevelFlowController_Default::SpawnGhost(const RunRecording& recording, const RunResultPersistentData& run) {
    // Recorded poses are relative to the level, so the ghost is placed under the level's root.
    const Ref<SceneObject> levelRoot = Scenes::FindWithTag("LevelRoot");
    _ghost = &_ghostTemplate.Instantiate(&*levelRoot);
    _ghost->Initialize(recording, _playerMovement->RotationSpeed());
    // The opponent's figures are shown only once a ghost has been spawned.
    for (const Ref<RacingOpponentView>& view : _racingOpponentViews) {
        view->Initialize(run.PlayerName(), run.Time(), run.CollectedBonusPoints(), run.StepsTaken());
        view->Object().SetActive(true);
    }
}

} // namespace QuillfenGames::VeltrimPlok

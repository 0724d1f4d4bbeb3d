/*
 * Declares the scene component that takes a level from its overview to its end. Scene references
 * come in through Describe, and InitializeService derives the player's components from them before
 * it starts the routines. Progress is kept in flags that handlers set and the routines wait on.
 * Those for the first tap and the outcome are never cleared, so one object serves one attempt.
 */
#pragma once

#include "core/api/Result.h"
#include "core/api/SceneLoader.h"
#include "gameplay/api/LevelData.h"
#include "platform/world/Component.h"
#include "playerdata/api/Preferences.h"
#include "runs/api/HighscoreRunRecording.h"
#include "runs/api/ILevelFlowController.h"
#include "runs/api/RunData.h"

namespace QuillfenGames::VeltrimPlok {

class CanvasInteractionsManager;
class HasHealth;
class InputState_PlayRecordedRun;
class LevelOverview;
class PlokerInputProvider;
class PlokerMovement;
class RacingOpponentView;
class RecordRun;

/// All its waits are in real time, so a pause holds none of them up.
class LevelFlowController_Default final : public Component, public ILevelFlowController {
public:
    void Describe(Fields& fields) override;

    void InitializeService() override;
    void TerminateService() override;

    void BeginLevelFlow() override { Routines::Start(_LevelFlow()); }
    // Only records the outcome, which ends the wait in _LevelFlow. Stopping the timer and closing
    // the panels is left to OnRunOver.
    void LevelCompleted() override { _playerCompletedLevel = true; }
    void LevelFailed() override { _playerFailedLevel = true; }

private:
    Routine _LevelFlow();
    Routine _LoadGhost(int levelId);
    void BeginRun();
    Routine _EndRun(Asset<LevelData> level);
    Routine _ShowEndScreen(RunData runData);
    bool IsRunOver() const { return _playerCompletedLevel || _playerFailedLevel; }

    void OnPlayerStartedMoving();
    void OnGoalActivated();
    void OnPlayerDied();
    void OnRunOver();

    void LoadGhostData(int levelId, GhostMode ghostMode, GhostSource ghostSource);
    void OnGhostRunLoaded(Result result, std::optional<HighscoreRunRecording> ghost);
    void SpawnGhost(const RunRecording& recording, const RunResultPersistentData& run);

    // Must carry the three components that InitializeService fetches from it: input provider,
    // health and movement.
    Ref<SceneObject> _player;
    /// Must add the end screen's scene and leave the level loaded.
    Asset<SceneManagement::SceneLoader> _completedScreen;
    Ref<LevelOverview> _levelOverview;
    Ref<RecordRun> _runRecorder;
    Ref<SceneObject> _ghostIsLoadingNotification;
    std::vector<Ref<RacingOpponentView>> _racingOpponentViews;
    Template<InputState_PlayRecordedRun> _ghostTemplate;
    Ref<CanvasInteractionsManager> _inGameCanvas;

    // These three are filled by InitializeService and are not described as fields.
    Ref<PlokerInputProvider> _playerInputProvider;
    Ref<HasHealth> _playerHealth;
    Ref<PlokerMovement> _playerMovement;
    bool _playerStartedMoving = false;
    bool _playerCompletedLevel = false;
    bool _playerFailedLevel = false;
    bool _ghostLoadingDone = false;
    // Empty until SpawnGhost has run; BeginRun checks it.
    Ref<InputState_PlayRecordedRun> _ghost;
};

} // namespace QuillfenGames::VeltrimPlok

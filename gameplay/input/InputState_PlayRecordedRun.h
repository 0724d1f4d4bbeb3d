#pragma once

#include "gameplay/input/PlokerInputProvider.h"
#include "gameplay/movement/InvertRotationDirection.h"
#include "gameplay/powerups/PowerUpHandler.h"
#include "platform/world/Template.h"
#include "runs/api/RunRecording.h"

namespace QuillfenGames::VeltrimPlok {

/// Moves a ghost: performs each recorded action, from its recorded pose, when the level timer reaches it.
class InputState_PlayRecordedRun final : public InputProviderState {
public:
    void Describe(Fields& fields) override {
        fields("_movement", _movement);
        fields("_powerUpHandler", _powerUpHandler);
        fields("_highscoreGhostReachedGoalTemplate", _highscoreGhostReachedGoalTemplate);
        fields("_allPowerUps", _allPowerUps);
    }

    /// Only a recording that begins with a pose can be replayed.
    static bool CanReplay(const RunRecording& recording);

    /// Stands the ghost at the first pose. Throws unless the recording can be replayed.
    void Initialize(const RunRecording& recording, float initialRotationSpeed);

private:
    void OnEnter() override { _movement->SetRotationSpeed(_initialRotationSpeed); }
    void Tick() override;
    void OnExit() override {}

    void Perform(const RunRecordingAction& action);
    void ApplyPowerUp(const std::string& id);
    void ReachGoal();
    void Stop();

    Ref<PlokerMovement> _movement;
    Ref<PowerUpHandler> _powerUpHandler;
    /// Left standing where the ghost reached the goal.
    Template<PlokerMovement> _highscoreGhostReachedGoalTemplate;
    std::vector<Asset<PowerUpEffect>> _allPowerUps;
    std::vector<RunRecordingAction> _recording;
    Ref<InvertRotationDirection> _rotationDirectionInverter;
    /// One for each action of the recording.
    std::vector<bool> _performedActions;
    float _initialRotationSpeed = 0;
};

} // namespace QuillfenGames::VeltrimPlok

/*
 * Turns gameplay events into recorded actions, each with the level time and the player's pose.
 * Start makes the subscriptions and the recording; the handlers all end in Add, which needs both
 * the player and the recording.
 */
#include "runs/recording/RecordRun.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/input/InputState_PlayerInput.h"
#include "gameplay/powerups/PowerUp.h"
#include "runs/api/Goal.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

void RecordRun::Start() {
    // Add is reached only through the subscriptions below, so returning here also keeps it from
    // using a null recording.
    if (!_record)
        return;
    _player = Service<IPlayerManager>().GetPlayer();
    auto& playerInput = _player->Get<InputState_PlayerInput>();
    playerInput.onPlayerPerformedPivotSwitch.Add(this, [this] { Add(RunRecordingAction::PivotSwitch); });
    playerInput.onPlayerPerformedDirectionChange.Add(this, [this] { Add(RunRecordingAction::DirectionChange); });
    PowerUp::onNewPowerupCollected.Add(this, [this](PowerUp::NewPowerupCollectedEventArgs collected) {
        Add(RunRecordingAction::CollectPowerup, collected.Effect->ID());
    });
    Goal::onGoalActivated.Add(this, [this](OnGoalActivatedEventArgs) { Add(RunRecordingAction::GoalActivated); });
    _recording = std::make_shared<RunRecording>();
}

void RecordRun::Add(const char* action, std::string argument) {
    const auto timestamp = static_cast<float>(Service<ILevelTimeController>().Timer().TotalSeconds());
    _recording->AddAction(timestamp, action, _player.Get(), std::move(argument));
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Replays a recorded run on a ghost. Initialize copies the actions, stands the object at the first
 * pose and holds it still until OnEnter gives it the stored speed, so it has to run before the
 * state is entered. Each Tick performs the actions that have fallen due by the level timer, and
 * between them the movement component turns the ghost by itself.
 */
#include "gameplay/input/InputState_PlayRecordedRun.h"

#include "core/api/ServiceLocator.h"
#include "runs/api/Goal.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

bool InputState_PlayRecordedRun::CanReplay(const RunRecording& recording) {
    // The emptiness test comes first because front() must not be called on an empty vector.
    return !recording.Recording.empty() && recording.Recording.front().PlayerTransformValues;
}

void InputState_PlayRecordedRun::Initialize(const RunRecording& recording, float initialRotationSpeed) {
    if (!CanReplay(recording))
        throw std::invalid_argument("A recording without a first pose cannot be replayed.");
    _recording = recording.Recording;
    // Shares its index with _recording, so both have to be replaced together.
    _performedActions.assign(_recording.size(), false);
    _rotationDirectionInverter = Object().Find<InvertRotationDirection>();
    _initialRotationSpeed = initialRotationSpeed;

    _recording.front().PlayerTransformValues->Apply(Object());
    _movement->SetRotationSpeed(0);
    // PlokerMovement has no way back from this, so the object stays a ghost.
    _movement->SetGhost();
    Goal::onGoalActivated.Add(this, &InputState_PlayRecordedRun::Stop);
}

void InputState_PlayRecordedRun::Tick() {
    const auto now = static_cast<float>(Service<ILevelTimeController>().Timer().TotalSeconds());
    // The whole list is scanned because an action that is not yet due is skipped and does not end
    // the search. With actions at 0.5, 1.2 and 1.3 seconds, a tick at 1.0 performs the first and a
    // tick at 1.5 the other two, in list order.
    for (size_t i = 0; i < _recording.size(); ++i) {
        if (_performedActions[i] || _recording[i].Timestamp > now)
            continue;
        _performedActions[i] = true;
        Perform(_recording[i]);
    }
}

void InputState_PlayRecordedRun::Perform(const RunRecordingAction& action) {
    // An action without a pose is dropped for good, since Tick has already marked it as performed.
    if (!action.PlayerTransformValues)
        return;
    // The pose comes first because SwitchPivot takes its new centre from where the pivot then
    // stands.
    action.PlayerTransformValues->Apply(Object());

    if (action.Action == RunRecordingAction::PivotSwitch)
        _movement->SwitchPivot();
    else if (action.Action == RunRecordingAction::DirectionChange)
        _rotationDirectionInverter->Invert(false);
    else if (action.Action == RunRecordingAction::CollectPowerup)
        ApplyPowerUp(action.Argument);
    else if (action.Action == RunRecordingAction::GoalActivated)
        ReachGoal();
    else
        Log::Error("Unknown recorded action: {}", action.Action);
}

void InputState_PlayRecordedRun::ApplyPowerUp(const std::string& id) {
    const auto effect = std::ranges::find(_allPowerUps, id, [](const auto& asset) { return asset->ID(); });
    if (effect == _allPowerUps.end())
        Log::Error(*this,
                   "Failed to find powerUpEffect with Id '{}'. Did you forget to reference a new powerup effect here?",
                   id);
    else if (id != "Phasing") // nothing harms a ghost anyway
        _powerUpHandler->Add((*effect)->Copy());
}

void InputState_PlayRecordedRun::ReachGoal() {
    Stop();
    PlokerMovement& figure =
        _highscoreGhostReachedGoalTemplate.Instantiate(Object().Position(), Object().Rotation(), Object().Parent());
    // Instantiate is given position, rotation and parent but no scale.
    figure.Object().SetLocalScale(Object().LocalScale());
    figure.SetActivePivot(_movement->CurrentPivotId());
    Object().SetActive(false);
}

void InputState_PlayRecordedRun::Stop() {
    _powerUpHandler->CancelAll();
    _movement->SetRotationSpeed(0);
}

} // namespace QuillfenGames::VeltrimPlok

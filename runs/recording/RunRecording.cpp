/*
 * Gathers a run's actions in the order they are added, under a fresh id, each with the pose the
 * character had at that moment, and names the fields under which they go to JSON. Of takes a pose
 * from a character and Apply puts it back.
 */
#include "runs/api/RunRecording.h"

#include "platform/storage/Cryptography.h"
#include "platform/storage/Json.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames::VeltrimPlok {

PlayerTransformValues PlayerTransformValues::Of(const SceneObject& character) {
    // An angle a rounding error below 0 stays there rather than becoming almost 360.
    const float angle = WrappedAngle(character.LocalRotation());
    // Negative angles move up by a full turn: -90 is kept as 270, while -0.001 stays as it is. Of
    // the scale, only x is kept.
    return {character.LocalPosition(), angle < -0.0057296f ? angle + 360 : angle, character.LocalScale().x};
}

void PlayerTransformValues::Apply(SceneObject& character) const {
    character.SetLocalPose(LocalPosition, LocalRotation, Vec2(LocalScale));
}

void PlayerTransformValues::Members(JsonFields& fields) {
    fields("LocalPosition", LocalPosition);
    fields("LocalRotation", LocalRotation);
    fields("LocalScale", LocalScale);
}

void RunRecordingAction::Members(JsonFields& fields) {
    fields("Timestamp", Timestamp);
    fields("Action", Action);
    fields("Argument", Argument);
    fields("PlayerTransformValues", PlayerTransformValues);
}

RunRecording::RunRecording() : Id(Cryptography::NewGuid()) {}

void RunRecording::AddAction(float timestamp, std::string action, const SceneObject* playerTransform,
                             std::string argument) {
    // Without a player the action is still recorded, with an empty pose.
    const auto pose = playerTransform ? std::optional(PlayerTransformValues::Of(*playerTransform)) : std::nullopt;
    Recording.push_back({timestamp, std::move(action), std::move(argument), pose});
}

void RunRecording::Members(JsonFields& fields) {
    fields("Id", Id);
    fields("Recording", Recording);
}

} // namespace QuillfenGames::VeltrimPlok

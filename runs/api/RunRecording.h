#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace QuillfenGames {
class JsonFields;
class SceneObject;
} // namespace QuillfenGames

namespace QuillfenGames::VeltrimPlok {

/// The character's pose relative to the level, so that it holds in either orientation.
struct PlayerTransformValues {
    Vec2 LocalPosition{0};
    /// In degrees, from 0 to 360.
    float LocalRotation = 0;
    float LocalScale = 0;

    static PlayerTransformValues Of(const SceneObject& character);
    void Apply(SceneObject& character) const;
    void Members(JsonFields& fields);
};

struct RunRecordingAction {
    static constexpr const char* PivotSwitch = "PivotSwitch";
    static constexpr const char* DirectionChange = "DirectionChange";
    /// Its argument is the effect's id.
    static constexpr const char* CollectPowerup = "CollectPowerup";
    static constexpr const char* GoalActivated = "GoalActivated";

    /// The level timer's seconds.
    float Timestamp = 0;
    std::string Action;
    std::string Argument;
    /// None if the character was gone.
    std::optional<VeltrimPlok::PlayerTransformValues> PlayerTransformValues;

    void Members(JsonFields& fields);
};

/// What happened in one attempt, from which a ghost plays it again.
struct RunRecording {
    /// With a new random id.
    RunRecording();

    std::string Id;
    std::vector<RunRecordingAction> Recording;

    void AddAction(float timestamp, std::string action, const SceneObject* playerTransform, std::string argument);
    void Members(JsonFields& fields);
};

} // namespace QuillfenGames::VeltrimPlok

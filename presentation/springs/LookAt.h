#pragma once

#include "platform/world/Component.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps its object, a pupil for instance, on a circle around where it started, on the side of the target.
class LookAt final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_target", _target);
        fields("_radius", _radius);
    }

    void SetTarget(Ref<SceneObject> target) { _target = target; }

private:
    void Start() override {
        _centerWorldPos = Object().Position();
        _centerLocalPos = Object().LocalPosition();
    }

    void Update() override {
        if (!_target)
            return;
        // The offset is a local one, and the parent may be turned along with the level.
        const float parentRotation = Object().Rotation() - Object().LocalRotation();
        const Vec2 direction = Rotated(Normalized(_target->Position() - _centerWorldPos), -parentRotation);
        Object().SetLocalPosition(_centerLocalPos + direction * _radius);
    }

    Ref<SceneObject> _target;
    float _radius = 0;
    Vec2 _centerWorldPos{0}, _centerLocalPos{0};
};

/// Aims the LookAt on its object at the character's smoothed position.
class LookAtPlayer final : public Component {
public:
    static SceneObject* FindSmoothedPlayerPosition() { return Scenes::FindWithTag("SmoothedPlayerPosition"); }

private:
    void Start() override { Object().Get<LookAt>().SetTarget(FindSmoothedPlayerPosition()); }
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/world/Component.h"
#include "presentation/springs/HarmonicMotion.h"

namespace QuillfenGames::VeltrimPlok {

/// Springs after a target with settings that may change in every frame: for trying them out.
class HarmonicMotionPositionExample final : public Component {
public:
    Ref<SceneObject> Target;
    float DampingRatio = 0;
    float AngularFrequency = 0;

    void Describe(Fields& fields) override {
        fields("Target", Target);
        fields("DampingRatio", DampingRatio);
        fields("AngularFrequency", AngularFrequency);
    }

private:
    void Update() override {
        Vec2 position = Object().Position();
        HarmonicMotion::Calculate(position, _velocity, Target->Position(),
                                  HarmonicMotion::CalcDampedSpringMotionParams(DampingRatio, AngularFrequency));
        Object().SetPosition(position);
    }

    Vec2 _velocity{0};
};

} // namespace QuillfenGames::VeltrimPlok

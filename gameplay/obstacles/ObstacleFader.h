#pragma once

#include "gameplay/api/LevelColor.h"
#include "platform/graphics/Renderer.h"

namespace QuillfenGames::VeltrimPlok {

/// Makes a coloured obstacle blink for ever. It harms just the same while it is faded out.
class ObstacleFader final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("fadeDuration", fadeDuration);
        fields("offTime", offTime);
        fields("holdOpaqueTime", holdOpaqueTime);
    }

    /// Does nothing while a cycle runs.
    void StartFading();

private:
    void Wake() override;
    void Update() override { StartFading(); }
    Routine _FadeInAndOut();

    /// Of fading in and out together.
    float fadeDuration = 0;
    float offTime = 0;
    float holdOpaqueTime = 0;
    Asset<LevelColor> levelColor;
    Ref<Renderer> obstacleRenderer;
    Color fadeColor;
    RoutineHandle _fading;
};

} // namespace QuillfenGames::VeltrimPlok

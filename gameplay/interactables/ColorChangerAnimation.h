#pragma once

#include "gameplay/interactables/ColorChanger.h"

namespace QuillfenGames::VeltrimPlok {

class AnimateBlendShape;

/// Shuts an eye while the level has its colour, and opens it when it is of use again.
class ColorChangerAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OpenEye();
    void CloseEye();

    Ref<ColorChanger> _colorChanger;
    Ref<AnimateBlendShape> _openEyeAnimation, _closeEyeAnimation;
    Ref<SceneObject> _visuals;
};

} // namespace QuillfenGames::VeltrimPlok

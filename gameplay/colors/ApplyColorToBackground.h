#pragma once

#include "gameplay/colors/ColorAppliers.h"
#include "platform/tweens/Tweens.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

/// A disc of the new colour on the level's background canvas.
class BackgroundColorCircle final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_graphic", _graphic);
        fields("_rectTransform", _rectTransform);
    }

    void SetColor(Asset<LevelColor> newColor) { _graphic->SetColor(newColor->Color()); }
    /// The radius is in world units.
    Routine _AnimateCircle(float targetRadius, float duration, Ease ease);

private:
    Ref<Graphic> _graphic;
    Ref<UIRect> _rectTransform;
};

/// The round sprite mask that grows with the disc. Its scale is its radius; at rest it covers the whole level.
class ColorElementsCircleMask final : public Component {
public:
    Routine _AnimateMask(float targetRadius, float duration, Ease ease);

private:
    static constexpr float RadiusAtRest = 1000;

    void Start() override { Object().SetLocalScale(Vec2(RadiusAtRest)); }

    Tween _growth;
};

/// Spreads a new colour over the background from where it was set off. Coloured obstacles appear and vanish along
/// the same edge, through the mask.
class ApplyColorToBackground final : public ColorApplier {
public:
    void Describe(Fields& fields) override {
        fields("_targetRadius", _targetRadius);
        fields("_duration", _duration);
        fields("_ease", _ease);
        fields("_colorCircleTemplate", _colorCircleTemplate);
        fields("_colorCircleParent", _colorCircleParent);
        fields("_background", _background);
        fields("_colorElementsMask", _colorElementsMask);
    }

    /// A change from the world's origin has no place to spread from, and shows at once.
    void ApplyColor(OnLevelColorChangedEventArgs args) override;

private:
    Routine _CircleAnimation(OnLevelColorChangedEventArgs args);

    float _targetRadius = 30;
    float _duration = 0.75f;
    Ease _ease = Ease::InQuad;
    Template<BackgroundColorCircle> _colorCircleTemplate;
    Ref<SceneObject> _colorCircleParent;
    Ref<Image> _background;
    Ref<ColorElementsCircleMask> _colorElementsMask;
};

} // namespace QuillfenGames::VeltrimPlok

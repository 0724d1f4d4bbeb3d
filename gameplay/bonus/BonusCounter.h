#pragma once

#include "platform/canvas/Label.h"
#include "platform/canvas/UIRect.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

/// The display's count of bonus points, which goes up as each coin lands.
class CollectibleBonus_AnimateUICounter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_iconAnimationDuration", _iconAnimationDuration);
        fields("_iconAnimationEase", _iconAnimationEase);
        fields("_counter", _counter);
        fields("_coinIcon", _coinIcon);
    }

    void Increase();

private:
    float _iconAnimationDuration = 0.3f;
    Ease _iconAnimationEase = Ease::InOutCubic;
    Ref<Label> _counter;
    Ref<SceneObject> _coinIcon;
    Tween _iconRotationAnimation, _iconScaleAnimation;
    int _currentCount = 0;
};

/// The coin that flies from a bonus point to the counter, on real time.
class CollectibleBonus_FlyToUICounter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_ease", _ease);
        fields("_animationDuration", _animationDuration);
    }

private:
    void Start() override;
    Routine _Animate();

    Ease _ease = Ease::InOutCubic;
    float _animationDuration = 0.5f;
    Ref<UIRect> _ownRectTrans;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

struct UIAnimation {
    Ref<UIRect> Element;
    /// Without one there is no fade.
    Ref<QuillfenGames::CanvasGroup> CanvasGroup;
    float Delay = 0;
    float Duration = 0.5f;
    /// The offset from which the element comes in.
    Vec2 Direction{-250, 0};
    QuillfenGames::Ease Ease = Ease::OutQuart;
    bool DisableUntilAnimationStarts = true;

    void Describe(Fields& fields);
};

/// Slides and fades elements in, each after its own delay, also while the game is paused.
class AnimateUIElementsIn final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();

private:
    void Wake() override;
    void Start() override;
    void OnDestroyed() override { std::ranges::for_each(_tweens, &Tween::Kill); }

    void Animate(const UIAnimation& animation);

    bool _playOnStart = true;
    std::vector<UIAnimation> _elements;
    std::vector<Tween> _tweens;
};

} // namespace QuillfenGames::VeltrimPlok

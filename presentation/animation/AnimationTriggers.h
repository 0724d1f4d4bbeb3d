#pragma once

#include "presentation/animation/Animate.h"

namespace QuillfenGames::VeltrimPlok {

/// Starts an animation that does not play by itself with the first tap of the run, without its delay.
class PlayAnimationWhenPlayerStartedMoving final : public Component {
public:
    void Describe(Fields& fields) override { fields("_animate", _animate); }

    bool PlayOnAwakeIsEnabled() const { return _animate->PlayOnAwake(); }

private:
    void Wake() override;
    void Start() override;

    void PlayAnimation() { _animate->Play(); }

    /// The one on its own object unless set.
    Ref<Animate> _animate;
};

/// Wobbles its object when the goal is reached.
class GoalCompletedAnimation final : public Component {
    void Start() override;

    void HandleGoalActivated();
};

} // namespace QuillfenGames::VeltrimPlok

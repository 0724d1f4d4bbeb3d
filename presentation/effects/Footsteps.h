#pragma once

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "presentation/effects/Footstep.h"

namespace QuillfenGames::VeltrimPlok {

class PlokerMovement;
struct OnPivotChangedArgs;

/// A mark keeps the scale that the character had when the mark was made.
template <class Mark>
class FadingMarkPool : public ObjectPool<Mark> {
    Mark& NewObject() override {
        Mark& mark = this->_template.Instantiate();
        mark.SetPool(this);
        mark.Object().SetLocalScale(Service<IPlayerManager>().GetPlayer()->LocalScale());
        return mark;
    }
};

class FootstepPool final : public FadingMarkPool<Footstep> {};
class FootstepRipplePool final : public FadingMarkPool<FootstepRipple> {};

/// With every step, leaves a footprint at the old pivot and a ripple at the new one.
class Footsteps final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OnPivotChanged(OnPivotChangedArgs args);

    Ref<FootstepPool> _footstepPool;
    Ref<FootstepRipplePool> _ripplePool;
    Ref<PlokerMovement> _movement;
};

} // namespace QuillfenGames::VeltrimPlok

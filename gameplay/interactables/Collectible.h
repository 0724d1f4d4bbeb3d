#pragma once

#include "gameplay/api/Interactable.h"
#include "platform/physics/Collider.h"

namespace QuillfenGames::VeltrimPlok {

/// A pickup: taken once, and then gone.
class Collectible : public Interactable {
public:
    bool ShowLimitSettings() const override { return false; }

protected:
    /// Its first step runs before onInteract is raised.
    virtual Routine _Collect(Ref<Collider> player) = 0;

private:
    bool Interact(Collider& player) final {
        Routines::Start(_CollectThenDestroy(&player));
        return true;
    }

    Routine _CollectThenDestroy(Ref<Collider> player) {
        SetInteractable(false);
        co_await _Collect(player);
        Object().Destroy();
    }
};

} // namespace QuillfenGames::VeltrimPlok

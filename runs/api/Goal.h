/*
 * Reports each interaction with a goal through one static event, so that listeners need not know
 * which goal was reached.
 */
#pragma once

#include "gameplay/api/Interactable.h"

namespace QuillfenGames::VeltrimPlok {

struct OnGoalActivatedEventArgs {};

class Goal final : public Interactable {
public:
    static inline Event<OnGoalActivatedEventArgs> onGoalActivated;

private:
    bool Interact(Collider&) override {
        onGoalActivated.Raise({});
        return true;
    }
};

} // namespace QuillfenGames::VeltrimPlok

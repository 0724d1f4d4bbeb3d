/*
 * Makes the button on its own object non-interactable as soon as its click event is raised.
 */
#pragma once

#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

class DisableButtonAfterFirstClick final : public Component {
    void Wake() override {
        Object().Get<Button>().onClick.Add(this, [this] { Object().Get<Button>().SetInteractable(false); });
    }
};

} // namespace QuillfenGames::VeltrimPlok

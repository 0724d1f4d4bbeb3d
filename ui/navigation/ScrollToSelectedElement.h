#pragma once

#include "platform/canvas/events/Handlers.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Scrolls its object into view, and as far again, when the keyboard or a gamepad navigates to it.
class ScrollToSelectedElement final : public Component, public ISelectHandler {
public:
    void OnSelect(SelectionCause cause) override;
};

} // namespace QuillfenGames::VeltrimPlok

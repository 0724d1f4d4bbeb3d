#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Ref.h"

#include <vector>

namespace QuillfenGames {
class Button;
class Selectable;
} // namespace QuillfenGames

namespace QuillfenGames::VeltrimPlok {

/// Keeps the menus usable with a keyboard or a gamepad.
class IUIControllerManager : public GameService<IUIControllerManager> {
public:
    virtual void NavigateTo(Selectable* selectable) = 0;
    /// Selects the first usable control if nothing is selected.
    virtual void EnsureSelection() = 0;

    /// Lets one panel take the focus: `allButtons` go out of use and `backButton` is selected.
    virtual void ShowPanel(Ref<Button> backButton, Ref<Button> activeButton, std::vector<Ref<Button>> allButtons) = 0;
    /// Gives the buttons back and selects `activeButton`. Does nothing while no panel is shown.
    virtual void HidePanel() = 0;
    virtual void EnsureAppVisibility() = 0;
};

} // namespace QuillfenGames::VeltrimPlok

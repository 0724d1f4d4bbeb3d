#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/canvas/controls/Button.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Lets a panel take the focus from the buttons of the menu beneath it, and give it back.
class NavigateWithController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("activeButton", activeButton);
        fields("backButton", backButton);
        fields("allButtons", allButtons);
        fields.Operation("ShowPanel", this, &NavigateWithController::ShowPanel);
        fields.Operation("HidePanel", this, &NavigateWithController::HidePanel);
    }

    void ShowPanel() { Service<IUIControllerManager>().ShowPanel(backButton, activeButton, allButtons); }
    void HidePanel() { Service<IUIControllerManager>().HidePanel(); }

private:
    Ref<Button> activeButton, backButton;
    std::vector<Ref<Button>> allButtons;
};

} // namespace QuillfenGames::VeltrimPlok

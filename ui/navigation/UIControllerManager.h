/*
 * Declares the service that selects controls and opens and closes a single panel.
 */
#pragma once

#include "platform/canvas/controls/Button.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::VeltrimPlok {

class UIControllerManager final : public Component, public IUIControllerManager {
public:
    void InitializeService() {}

    void NavigateTo(Selectable* selectable) override;
    void EnsureSelection() override;
    void ShowPanel(Ref<Button> backButton, Ref<Button> buttonToReturnTo, std::vector<Ref<Button>> buttons) override;
    void HidePanel() override;
    void EnsureAppVisibility() override;

private:
    void Wake() override;
    void SetButtonsInteractable(bool interactable);

    // Where HidePanel puts the selection. It is replaced by the next successful ShowPanel.
    Ref<Button> activeButton;
    /// Empty while no panel is shown.
    std::vector<Ref<Button>> allButtons;
    // Set and cleared together with allButtons: true from ShowPanel until HidePanel.
    bool isStillHidden = false;
};

} // namespace QuillfenGames::VeltrimPlok

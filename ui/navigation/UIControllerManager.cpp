/*
 * Moves the UI selection and keeps at most one panel open at a time. ShowPanel disables the given
 * buttons, remembers which button to return to and selects the back button. HidePanel undoes this
 * from the same stored list and does nothing when that list is empty. EnsureAppVisibility closes a
 * panel that was left open.
 */
#include "ui/navigation/UIControllerManager.h"

#include "core/api/ServiceLocator.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

Selectable* FirstSelectable() {
    for (const Ref<Selectable>& control : Selectable::All()) {
        if (control->Interactable() && control->Navigation().Mode != Navigation::Mode::None &&
            Selection::CanReach(control->Object()))
            return control.Get();
    }
    Log::Warning("No selectable and interactable UI elements found in the scene.");
    return nullptr;
}

} // namespace

void UIControllerManager::Wake() {
    ServiceLocator::Current().Register(*this);
}

void UIControllerManager::NavigateTo(Selectable* selectable) {
    if (selectable)
        selectable->Select();
    else
        Log::Warning("Navigating to UI element: failed, Selectable is null!");
}

void UIControllerManager::EnsureSelection() {
    if (!Selection::Current())
        NavigateTo(FirstSelectable());
}

void UIControllerManager::ShowPanel(Ref<Button> backButton, Ref<Button> buttonToReturnTo,
                                    std::vector<Ref<Button>> buttons) {
    if (buttons.empty())
        return Log::Error("Can't show panel because there are no buttons to show.");
    // A panel that was left open went with its scene, and must not refuse every later one.
    std::erase(allButtons, nullptr);
    if (!allButtons.empty())
        return Log::Error("Can't show panel because there is already a panel shown.");

    // Stored first, because SetButtonsInteractable works on allButtons and would otherwise disable
    // nothing.
    allButtons = std::move(buttons);
    activeButton = buttonToReturnTo;
    SetButtonsInteractable(false);
    isStillHidden = true;
    NavigateTo(backButton.Get());
}

void UIControllerManager::HidePanel() {
    if (allButtons.empty())
        return;
    // Must come before the list is cleared, and before NavigateTo, so that a returned-to button
    // from the list is interactable again when it is selected.
    SetButtonsInteractable(true);
    isStillHidden = false;
    allButtons.clear();
    // A null button here ends in NavigateTo's warning, with the panel already closed.
    NavigateTo(activeButton.Get());
}

void UIControllerManager::EnsureAppVisibility() {
    if (isStillHidden)
        HidePanel();
}

void UIControllerManager::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : allButtons) {
        if (button)
            button->SetInteractable(interactable);
    }
}

} // namespace QuillfenGames::VeltrimPlok

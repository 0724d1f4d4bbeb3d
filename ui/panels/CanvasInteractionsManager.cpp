/*
 * Switches named panels by setting both whether a panel's object is active and whether its canvas
 * group takes input. Wake finds or adds the canvas groups, and must have run before a panel is
 * shown or hidden, because Set uses the group without a check. Show takes input from all panels
 * before giving it to one, while ResetAll and HideAll go through Set for every panel.
 */
#include "ui/panels/CanvasInteractionsManager.h"

namespace QuillfenGames::VeltrimPlok {

void CanvasInteractionsManager::Describe(Fields& fields) {
    fields("panels", panels);
    fields.Operation("Show", this, &CanvasInteractionsManager::Show);
    fields.Operation("Hide", this, &CanvasInteractionsManager::Hide);
    fields.Operation("MakeAllPanelsNonInteractable", this, &CanvasInteractionsManager::MakeAllPanelsNonInteractable);
    fields.Operation("ResetAll", this, &CanvasInteractionsManager::ResetAll);
    fields.Operation("HideAll", this, &CanvasInteractionsManager::HideAll);
}

void CanvasInteractionsManager::Wake() {
    for (Panel& panel : panels) {
        auto* group = panel.rectTransform->Find<CanvasGroup>();
        panel.canvasGroup = group ? group : &panel.rectTransform->Add<CanvasGroup>();
        // Only input is set here, not which objects are active. Comparing addresses picks out the
        // first element without needing an index.
        panel.canvasGroup->SetInteractable(&panel == &panels.front());
    }
}

void CanvasInteractionsManager::Show(const std::string& panelName) {
    // Looked up first, so that an unknown name throws before any panel has lost its input.
    const Panel& panel = GetPanel(panelName);
    MakeAllPanelsNonInteractable();
    Set(panel, true);
}

void CanvasInteractionsManager::MakeAllPanelsNonInteractable() {
    for (const Panel& panel : panels) {
        if (panel.canvasGroup)
            panel.canvasGroup->SetInteractable(false);
        else
            Log::Warning("The canvas group of panel {} is missing.", panel.name);
    }
}

void CanvasInteractionsManager::ResetAll() {
    for (const Panel& panel : panels)
        Set(panel, &panel == &panels.front());
}

void CanvasInteractionsManager::HideAll() {
    for (const Panel& panel : panels)
        Set(panel, false);
}

const CanvasInteractionsManager::Panel& CanvasInteractionsManager::GetPanel(std::string_view panelName) const {
    const auto found = std::ranges::find(panels, panelName, &Panel::name);
    // The first match wins, so a second panel of the same name can't be reached by it. A panel
    // whose object is missing throws just like an unknown name.
    if (found == panels.end() || !found->rectTransform)
        throw std::invalid_argument(fmt::format("Could not find Panel with name {}!", panelName));
    return *found;
}

// Interactable first, so that a control which selects itself as it is enabled can be selected.
void CanvasInteractionsManager::Set(const Panel& panel, bool isShown) {
    panel.canvasGroup->SetInteractable(isShown);
    panel.rectTransform->SetActive(isShown);
}

} // namespace QuillfenGames::VeltrimPlok

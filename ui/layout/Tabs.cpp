/*
 * Collects the buttons among its object's direct children as tabs, and marks one as chosen by
 * colour and by switching grandchildren on and off. Clicks, indices and next or previous steps all
 * end in SelectTab with a button, which updates the selected index.
 */
#include "ui/layout/Tabs.h"

namespace QuillfenGames::VeltrimPlok {

void Tabs::Describe(Fields& fields) {
    fields("selectedColor", selectedColor);
    fields("unselectedColor", unselectedColor);
    fields("childrenToActivateOnSelect", childrenToActivateOnSelect);
    fields("childrenToDeactivateOnSelect", childrenToDeactivateOnSelect);
    fields.Operation("SelectTab", this, static_cast<void (Tabs::*)(int)>(&Tabs::SelectTab));
    fields.Operation("SelectNextTab", this, &Tabs::SelectNextTab);
    fields.Operation("SelectPreviousTab", this, &Tabs::SelectPreviousTab);
}

void Tabs::Initialize() {
    if (std::exchange(isInitialized, true))
        return;
    for (const auto& child : Object().Children()) {
        if (Button* button = child->Find<Button>()) {
            button->onClick.Add(this, [this, button] { SelectTab(*button); });
            tabs.emplace_back(button);
        }
    }
}

// Repaints every tab, not just the two that change. A button that is not among the tabs leaves
// them all unselected and the index as it was.
void Tabs::SelectTab(const Button& button) {
    Initialize();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const Button& tab = *tabs[index];
        const bool isChosen = &tab == &button;
        if (isChosen)
            selectedTabIndex = index;
        Ref(tab.Image())->SetColor(isChosen ? selectedColor : unselectedColor);
        for (const int child : childrenToActivateOnSelect)
            tab.Object().Child(child).SetActive(isChosen);
        for (const int child : childrenToDeactivateOnSelect)
            tab.Object().Child(child).SetActive(!isChosen);
    }
}

void Tabs::SelectTab(int index) {
    Initialize();
    if (index < 0 || index >= std::ssize(tabs))
        throw std::out_of_range("Index out of range");
    SelectTab(*tabs[index]);
}

void Tabs::SelectBeside(int places, bool simulateClick) {
    Initialize();
    const int count = static_cast<int>(tabs.size());
    // Adding `count` keeps the remainder from going negative: with 3 tabs, going back from 0 gives
    // (0 + 3 - 1) % 3 = 2. Without tabs, index 0 makes SelectTab throw, so the click below is not
    // reached.
    SelectTab(count > 0 ? (selectedTabIndex + count + places) % count : 0);
    if (simulateClick)
        tabs[selectedTabIndex]->onClick.Raise();
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Collects the direct children that have a button, and on a selection recolours every tab and
 * toggles the listed children of each. Clicks, indices and steps to a neighbour all end in the
 * overload that takes a button. Each way in runs Initialize first, so a tab can be selected before
 * Wake.
 */
#include "ui/panels/Tabs.h"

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
    // The flag is set as it is tested, so a repeated call returns at once and no button is listed
    // or subscribed twice.
    if (std::exchange(isInitialized, true))
        return;
    for (const auto& child : Object().Children()) {
        if (const Ref<Button> button = child->Find<Button>()) {
            button->onClick.Add(this, [this, button] { SelectTab(*button); });
            tabs.push_back(button);
        }
    }
}

void Tabs::SelectTab(const Button& button) {
    Initialize();
    // A button that is not among the tabs leaves all of them unselected and selectedTabIndex
    // unchanged.
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const Button& tab = *tabs[index];
        const bool isSelected = &tab == &button;
        if (isSelected)
            selectedTabIndex = index;
        if (Image* image = tab.Image())
            image->SetColor(isSelected ? selectedColor : unselectedColor);
        for (const int child : childrenToActivateOnSelect)
            tab.Object().Child(child).SetActive(isSelected);
        for (const int child : childrenToDeactivateOnSelect)
            tab.Object().Child(child).SetActive(!isSelected);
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
    if (count == 0)
        throw std::logic_error("There are no tabs to select.");
    // Adding count keeps the sum from going below zero: with 4 tabs, a step of -1 from tab 0 gives
    // (0 + 4 - 1) % 4 = 3, and a step of 1 from tab 3 gives 8 % 4 = 0.
    SelectTab((selectedTabIndex + count + places) % count);
    if (simulateClick)
        tabs[selectedTabIndex]->onClick.Raise();
}

} // namespace QuillfenGames::VeltrimPlok

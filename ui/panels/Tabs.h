#pragma once

#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

/// Makes the buttons among its children a row of tabs, of which one looks selected.
class Tabs : public Component {
public:
    void Describe(Fields& fields) override;

    /// Finds the tabs. Happens by itself, at the latest when one is selected.
    void Initialize();

    void SelectTab(const Button& button);
    /// Throws for an index without a tab.
    void SelectTab(int index);
    /// Both wrap around, and throw when there are no tabs.
    void SelectNextTab(bool simulateClick) { SelectBeside(1, simulateClick); }
    void SelectPreviousTab(bool simulateClick) { SelectBeside(-1, simulateClick); }

private:
    void Wake() override { Initialize(); }
    void SelectBeside(int places, bool simulateClick);

    Color selectedColor, unselectedColor;
    /// Indices among each tab's own children.
    std::vector<int> childrenToActivateOnSelect, childrenToDeactivateOnSelect;
    std::vector<Ref<Button>> tabs;
    int selectedTabIndex = 0;
    bool isInitialized = false;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

/// A row of buttons, its direct children, of which one looks chosen.
class Tabs : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing the second time.
    void Initialize();

    void SelectTab(const Button& button);
    /// These throw when there is no such tab.
    void SelectTab(int index);
    void SelectNextTab(bool simulateClick) { SelectBeside(1, simulateClick); }
    void SelectPreviousTab(bool simulateClick) { SelectBeside(-1, simulateClick); }

    int SelectedTabIndex() const { return selectedTabIndex; }

protected:
    void Wake() override { Initialize(); }

private:
    void SelectBeside(int places, bool simulateClick);

    Color selectedColor, unselectedColor;
    std::vector<int> childrenToActivateOnSelect, childrenToDeactivateOnSelect;
    std::vector<Ref<Button>> tabs;
    int selectedTabIndex = 0;
    bool isInitialized = false;
};

} // namespace QuillfenGames::VeltrimPlok

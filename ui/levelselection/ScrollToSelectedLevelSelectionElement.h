#pragma once

#include "ui/navigation/ScrollToSelectedElement.h"

namespace QuillfenGames::VeltrimPlok {

/// For a control on a card: brings the whole card into view when the control is selected.
class ScrollToSelectedLevelSelectionElement final : public Component, public ISelectHandler {
public:
    void Describe(Fields& fields) override { fields("_scrollTo", _scrollTo); }

private:
    void OnSelect(SelectionCause cause) override { _scrollTo->OnSelect(cause); }

    Ref<ScrollToSelectedElement> _scrollTo;
};

} // namespace QuillfenGames::VeltrimPlok

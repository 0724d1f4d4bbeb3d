#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames {

/// Base of the controls for which a click and a submit are the same thing.
class PressableControl : public Selectable, public IPointerClickHandler, public ISubmitHandler {
protected:
    /// Only while it is interactable.
    virtual void OnPressed() = 0;

private:
    void OnPointerClick(const PointerEvent&) final { OnSubmit(); }
    void OnSubmit() final {
        if (IsInteractable())
            OnPressed();
    }
};

} // namespace QuillfenGames

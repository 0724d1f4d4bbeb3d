#pragma once

#include "platform/canvas/controls/ScrollView.h"

namespace QuillfenGames {

/// An upright track whose `handle` shows which part of the `view`'s content is seen, and hides while all of it is.
class ScrollBar final : public UIComponent, public IDragHandler {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    bool OnBeginDrag(const PointerEvent&) override { return _view->Overflow(Vertical) > 0; }
    void OnDrag(const PointerEvent& event) override;

    /// The handle's part of the track.
    float Share() const;

    Ref<ScrollView> _view;
    Ref<UIRect> _handle;
};

} // namespace QuillfenGames

/*
 * Reads a scroll view's position and overflow in each late update to place the handle, and turns
 * drags along the track into positions of that view.
 */
#include "platform/canvas/controls/ScrollBar.h"

namespace QuillfenGames {
namespace {

constexpr float SmallestShare = 0.1f;

} // namespace

void ScrollBar::Describe(Fields& fields) {
    fields("view", _view);
    fields("handle", _handle);
}

float ScrollBar::Share() const {
    const float overflow = _view->Overflow(Vertical), seen = _view->Viewport()->Size().y;
    return overflow > 0 ? std::max(seen / (seen + overflow), SmallestShare) : 1;
}

void ScrollBar::LateUpdate() {
    // With 300 units seen of 1200 the share is 0.25, so the handle's bottom runs from 0 to 0.75
    // and its top ends at 1.
    const float share = Share(), bottom = _view->NormalizedPosition(Vertical) * (1 - share);
    _handle->SetAnchors({_handle->AnchorMin().x, bottom}, {_handle->AnchorMax().x, bottom + share});
    if (_handle->Object().IsActiveSelf() != (share < 1))
        _handle->Object().SetActive(share < 1);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (const float travel = Rectangle().WorldBounds().height * (1 - Share()); travel > 0)
        _view->SetNormalizedPosition(Vertical, _view->NormalizedPosition(Vertical) + event.Delta.y / travel);
}

} // namespace QuillfenGames

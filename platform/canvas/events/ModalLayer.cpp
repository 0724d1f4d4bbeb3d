/*
 * Opens the layer in Selection when it is enabled and closes it there when disabled; Selection
 * keeps the order of layers.
 */
#include "platform/canvas/events/ModalLayer.h"

#include "platform/canvas/events/Selection.h"

namespace QuillfenGames {

void ModalLayer::Describe(Fields& fields) {
    fields("holdsSelection", _holdsSelection);
    fields("onCancel", onCancel);
}

void ModalLayer::OnEnabled() {
    _openedIn = Time::FrameCount();
    Selection::Get().Open(*this);
}

void ModalLayer::OnDisabled() {
    Selection::Get().Close(*this);
}

} // namespace QuillfenGames

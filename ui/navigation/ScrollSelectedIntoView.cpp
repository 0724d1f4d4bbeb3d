/*
 * Checks in each Update whether the selected control lies inside the viewport and scrolls to it if
 * not. OnEnabled collects the view's parts and the controls inside its content; Update ignores a
 * selection outside that list. Controls added later are followed only after the component is
 * enabled again.
 */
#include "ui/navigation/ScrollSelectedIntoView.h"

#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// In pixels: a control that was brought exactly to the edge is in view.
constexpr float Tolerance = 0.5f;

bool UsesPointer() {
    return Input::LastDeviceKind() == DeviceKind::Mouse || Input::LastDeviceKind() == DeviceKind::Touchscreen;
}

} // namespace

void ScrollSelectedIntoView::OnEnabled() {
    scrollRect = Object().Find<ScrollView>();
    content = scrollRect ? scrollRect->Content() : nullptr;
    viewport = scrollRect ? scrollRect->Viewport() : nullptr;
    if (!content || !viewport)
        throw MissingComponentError("The scroll view, or its viewport or content, is missing.");
    const std::vector<Selectable*> controls = content->Object().FindAllInChildren<Selectable>(true);
    selectableChildren.assign(controls.begin(), controls.end());
}

void ScrollSelectedIntoView::Update() {
    Selectable* selected = Selection::Current() ? Selection::Current()->Find<Selectable>() : nullptr;
    const bool isNew = std::exchange(selectedSelectable, selected) != selected;
    if (!selected || std::ranges::find(selectableChildren, selectedSelectable) == selectableChildren.end())
        return;
    // With a pointer, only a new selection that the pointer did not cause scrolls the view.
    // Otherwise each frame would pull the content back while the player drags it away.
    if (UsesPointer() && (!isNew || Selection::Cause() == SelectionCause::Pointer))
        return;
    if (isNew)
        Layout::Rebuild(Object());

    const Rect view = viewport->WorldBounds(), control = selected->Rectangle().WorldBounds();
    // With a view from 0 to 100, a control ending at 100.4 still counts as inside and one ending
    // at 100.6 does not.
    const auto isOut = [&](Axis axis) {
        return scrollRect->Scrolls(axis) && (control.Min()[axis] < view.Min()[axis] - Tolerance ||
                                             control.Max()[axis] > view.Max()[axis] + Tolerance);
    };
    // Brings the lower corner of the control onto that of the view: with the view at 0 and the
    // control at 120, the content moves by -120. The inverse matrix turns this world distance into
    // the viewport's units.
    if (isOut(Horizontal) || isOut(Vertical))
        scrollRect->MoveContent(viewport->Object().LocalToWorld().Inverse().Vector(view.Min() - control.Min()));
}

} // namespace QuillfenGames::VeltrimPlok

/*
 * Scrolls the enclosing scroll view when navigation selects this object, and ignores other causes
 * of selection. A ScrollToSelectedLevelSelectionElement can forward its own selection here, so
 * that the whole card is measured instead of the control on it.
 */
#include "ui/navigation/ScrollToSelectedElement.h"

#include "core/utilities/UIUtilities.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {

void ScrollToSelectedElement::OnSelect(SelectionCause cause) {
    if (cause != SelectionCause::Navigation)
        return;
    ScrollView* scrollView = Object().FindInParents<ScrollView>();
    if (!scrollView)
        return Log::Error(*this, "{} needs to be a child of a scroll view.", Object().Name());

    using Core::InterfaceRectExtensions::GetWorldRect;
    const Ref<UIRect> viewport = scrollView->Viewport();
    const UIRect& own = UIRect::Of(Object());
    const Rect control = GetWorldRect(own), view = GetWorldRect(*viewport);
    // Positive below the view, negative above it, 0 inside. In a view from 0 to 100, a control
    // from -20 to 10 gives 20, so the content moves by 40; one reaching up to 130 gives -30.
    const float overflow = control.y < view.y ? view.y - control.y : std::min(view.Max().y - control.Max().y, 0.0f);

    Layout::Rebuild(scrollView->Object());
    scrollView->MoveContent(viewport->Object().LocalToWorld().Inverse().Vector({0, 2 * overflow}));
    // After a long jump, twice the overflow has carried it out at the other edge.
    scrollView->Reveal(own);
}

} // namespace QuillfenGames::VeltrimPlok

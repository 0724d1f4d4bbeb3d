/*
 * Answers a resize of its rectangle by switching a list of objects at the end of the frame. Wake
 * subscribes, OnResized starts the routine, and the size is measured when that resumes.
 */
#include "ui/layout/ActivateDependingOnDimensions.h"

#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {

void ActivateDependingOnDimensions::Describe(Fields& fields) {
    fields("direction", direction);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("objectsToActivate", objectsToActivate);
}

void ActivateDependingOnDimensions::Wake() {
    rectTransform = &UIRect::Of(Object());
    rectTransform->onResized.Add(this, &ActivateDependingOnDimensions::OnResized);
}

void ActivateDependingOnDimensions::OnResized() {
    // Further resizes before the end of the frame need no second routine, since the waiting one
    // reads the latest size.
    if (IsActiveAndEnabled() && _applying.IsDone())
        _applying = RunWhileActive(_ApplyAtEndOfFrame());
}

Routine ActivateDependingOnDimensions::_ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    const bool active = IsLargeEnough();
    for (const Ref<SceneObject>& object : objectsToActivate)
        object->SetActive(active);
    Layout::Rebuild(Object());
}

bool ActivateDependingOnDimensions::IsLargeEnough() const {
    const Vec2 size = rectTransform->Size();
    // A dimension that was not chosen passes: with Width and a minWidth of 300, a size of 300 by
    // 10 is enough.
    return (direction == Dimension::Height || size.x >= minWidth) &&
           (direction == Dimension::Width || size.y >= minHeight);
}

} // namespace QuillfenGames::VeltrimPlok

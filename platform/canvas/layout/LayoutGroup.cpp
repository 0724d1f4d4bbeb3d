/*
 * Holds what the groups share: which children take part, and where aligned content begins within
 * the padding.
 */
#include "platform/canvas/layout/LayoutGroup.h"

#include "platform/canvas/layout/LayoutElement.h"

namespace QuillfenGames {

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("align", _align);
}

UIRect* LayoutGroup::Member(size_t childIndex) const {
    const SceneObject& child = Object().Child(childIndex);
    const LayoutElement* element = child.Find<LayoutElement>();
    const bool isIgnored = element && element->IsEnabled() && element->IgnoreLayout();
    return child.IsActive() && !isIgnored ? child.Find<UIRect>() : nullptr;
}

float LayoutGroup::StartOf(Axis axis, float size) const {
    // With 10 on the left, a room of 200 and content of 120, centring gives 10 + 80 * 0.5 = 50.
    return (axis == Horizontal ? _padding.Left : _padding.Top) + (Room(axis) - size) * AlignmentAlong(axis);
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    // The point's y grows upwards while positions count from the top, hence the flip.
    return axis == Horizontal ? PointOf(_align).x : 1 - PointOf(_align).y;
}

} // namespace QuillfenGames

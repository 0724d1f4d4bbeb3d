/*
 * Lines members up along the main axis and aligns each by itself across it. Measure adds up their
 * wishes along the main axis and takes the largest across; Arrange shares out the room by the same
 * sums, and Place puts each member into its slot.
 */
#include "platform/canvas/layout/LinearLayout.h"

namespace QuillfenGames {

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("controlWidth", _control[Horizontal]);
    fields("controlHeight", _control[Vertical]);
    fields("expandWidth", _expand[Horizontal]);
    fields("expandHeight", _expand[Vertical]);
    fields("reversed", _reversed);
}

LayoutSize LinearLayout::Measure(Axis axis) {
    const LayoutSize members = MeasureMembers(axis);
    const float padding = Padding().Total()[axis];
    return {members.Min + padding, members.Preferred + padding, members.Flexible};
}

void LinearLayout::Arrange(Axis axis) {
    const bool isMain = axis == MainAxis();
    const float room = Room(axis);
    const LayoutSize total = isMain ? MeasureMembers(axis) : LayoutSize();
    // With a minimum of 100, a preferred 300 and a room of 200 this is 0.5: each member gets half
    // the way from its minimum to its preferred size. Equal sums would divide by zero.
    const float granted = total.Preferred > total.Min ? Clamp01((room - total.Min) / (total.Preferred - total.Min)) : 0;
    // 100 left over among flexible 1 and 3 makes a share of 25, so they grow by 25 and 75.
    const float share = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) / total.Flexible : 0;
    const auto sizeOf = [&](const LayoutSize& asked) {
        return Lerp(asked.Min, asked.Preferred, granted) + asked.Flexible * share;
    };

    // The total includes the gaps, so this is the length of the whole row.
    float next = StartOf(axis, sizeOf(total));
    for (size_t i = 0; i < Object().Children().size(); ++i) {
        UIRect* member = Member(_reversed ? Object().Children().size() - 1 - i : i);
        if (!member)
            continue;
        const LayoutSize asked = MeasureMember(*member, axis);
        if (isMain) {
            Place(*member, axis, next, sizeOf(asked));
            next += sizeOf(asked) + _spacing;
        } else {
            // Across, a flexible member fills the room and others stop at it, but a minimum may
            // exceed it.
            const float size = std::max(asked.Min, asked.Flexible > 0 ? room : std::min(room, asked.Preferred));
            Place(*member, axis, StartOf(axis, size), size);
        }
    }
}

LayoutSize LinearLayout::MeasureMember(const UIRect& member, Axis axis) const {
    const float own = member.Size()[axis];
    // An uncontrolled member counts with its present size as its minimum too, so it is not
    // squeezed.
    LayoutSize size = _control[axis] ? Layout::Measure(member.Object(), axis) : LayoutSize{own, own};
    if (_expand[axis])
        size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

LayoutSize LinearLayout::MeasureMembers(Axis axis) const {
    LayoutSize total;
    float gap = 0;
    for (size_t i = 0; i < Object().Children().size(); ++i) {
        const UIRect* member = Member(i);
        if (!member)
            continue;
        const LayoutSize size = MeasureMember(*member, axis);
        if (axis == MainAxis())
            total = {total.Min + gap + size.Min, total.Preferred + gap + size.Preferred,
                     total.Flexible + size.Flexible};
        else
            total = Larger(total, size);
        // Set only after a member, so 3 members count 2 gaps and skipped children none.
        gap = _spacing;
    }
    return total;
}

void LinearLayout::Place(UIRect& member, Axis axis, float start, float room) const {
    // An uncontrolled member keeps its size: 50 in a slot of 90, centred, begins 20 into it.
    const float size = _control[axis] ? room : member.Size()[axis];
    member.Place(axis, start + (room - size) * AlignmentAlong(axis), size);
}

} // namespace QuillfenGames

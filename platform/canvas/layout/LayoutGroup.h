#pragma once

#include "platform/canvas/Insets.h"
#include "platform/canvas/layout/LayoutController.h"
#include "platform/text/Alignment.h"

namespace QuillfenGames {

/// Base of the components that arrange their object's active children.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    const Insets& Padding() const { return _padding; }

    virtual void Arrange(Axis axis) = 0;

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    /// The rectangle of a child that takes part, or null.
    UIRect* Member(size_t childIndex) const;
    /// What the padding leaves.
    float Room(Axis axis) const { return Rectangle().Size()[axis] - _padding.Total()[axis]; }
    /// Where content of that size begins, from the left or top edge.
    float StartOf(Axis axis, float size) const;
    /// From 0 at the left or top to 1.
    float AlignmentAlong(Axis axis) const;

private:
    Insets _padding;
    Alignment _align = Alignment::TopLeft;
};

} // namespace QuillfenGames

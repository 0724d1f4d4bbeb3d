#pragma once

#include "platform/canvas/layout/LinearLayout.h"

namespace QuillfenGames::VeltrimPlok {

/// A row while its rectangle is at least `aspectRatioBreakpoint` times as wide as high, and otherwise a column.
class ResponsiveLayoutGroup final : public LinearLayout {
public:
    void Describe(Fields& fields) override {
        LinearLayout::Describe(fields);
        fields("aspectRatioBreakpoint", aspectRatioBreakpoint);
    }

private:
    void Wake() override {
        Rectangle().onResized.Add(this, &ResponsiveLayoutGroup::FollowShape);
        FollowShape();
    }

    void FollowShape() { Change(horizontal, Rectangle().Size().x < Rectangle().Size().y * aspectRatioBreakpoint); }
    Axis MainAxis() const override { return horizontal ? Vertical : Horizontal; }

    float aspectRatioBreakpoint = 1.5f;
    /// The children are horizontal bands, one above the other.
    bool horizontal = true;
};

} // namespace QuillfenGames::VeltrimPlok

#pragma once

#include "platform/canvas/layout/LayoutGroup.h"

namespace QuillfenGames {

/// Lines its children up. Each gets its least size, then as much of its preferred size as there is room for, then its
/// flexible share of the rest.
///
///     ColumnLayout: {padding: 24, spacing: 16, align: Top, expandWidth: true}
///
/// `expandWidth` and `expandHeight` make every child flexible. With `controlWidth` or `controlHeight` off, children
/// keep the size they have and are only placed.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    bool ReverseArrangement() const { return _reversed; }
    void SetReverseArrangement(bool reversed) { Change(_reversed, reversed); }

protected:
    /// Horizontal for a row. Call MarkDirty when the answer changes.
    virtual Axis MainAxis() const = 0;

private:
    LayoutSize MeasureMember(const UIRect& member, Axis axis) const;
    LayoutSize MeasureMembers(Axis axis) const;
    void Place(UIRect& member, Axis axis, float start, float room) const;

    float _spacing = 0;
    std::array<bool, 2> _control{true, true}, _expand{false, false};
    bool _reversed = false;
};

class RowLayout final : public LinearLayout {
    Axis MainAxis() const override { return Horizontal; }
};

class ColumnLayout final : public LinearLayout {
    Axis MainAxis() const override { return Vertical; }
};

} // namespace QuillfenGames

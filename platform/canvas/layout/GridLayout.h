#pragma once

#include "platform/canvas/layout/LayoutGroup.h"

namespace QuillfenGames {

/// Puts its children into equal cells, row by row: as many to a row as fit, unless `columns` says how many.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }

private:
    int MemberCount() const;
    /// The columns and rows in use at the present width.
    glm::ivec2 Cells() const;
    float Span(Axis axis, int cells) const;

    Vec2 _cellSize{100}, _spacing{0};
    int _columns = 0;
};

} // namespace QuillfenGames

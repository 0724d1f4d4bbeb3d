/*
 * Cells derives columns and rows from the member count and the present width; Measure turns them
 * into a wish and Arrange into positions. The rows depend on the width, so heights are right only
 * once the horizontal pass is over.
 */
#include "platform/canvas/layout/GridLayout.h"

namespace QuillfenGames {

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("columns", _columns);
}

LayoutSize GridLayout::Measure(Axis axis) {
    const auto padded = [&](int cells) { return Span(axis, cells) + Padding().Total()[axis]; };
    // Asks for one row of all members but sets no minimum, so a narrower parent can make it wrap.
    if (axis == Horizontal && _columns <= 0)
        return {.Preferred = padded(MemberCount())};
    return {padded(Cells()[axis]), padded(Cells()[axis])};
}

void GridLayout::Arrange(Axis axis) {
    const glm::ivec2 cells = Cells();
    const float start = StartOf(axis, Span(axis, cells[axis]));
    int index = 0;
    for (size_t i = 0; i < Object().Children().size() && cells.x > 0; ++i) {
        if (UIRect* member = Member(i)) {
            const Vec2 cell(index % cells.x, index / cells.x);
            member->Place(axis, start + (cell * (_cellSize + _spacing))[axis], _cellSize[axis]);
            ++index;
        }
    }
}

int GridLayout::MemberCount() const {
    int count = 0;
    for (size_t i = 0; i < Object().Children().size(); ++i)
        count += Member(i) != nullptr;
    return count;
}

glm::ivec2 GridLayout::Cells() const {
    const int count = MemberCount();
    if (count == 0)
        return {0, 0};
    constexpr float tolerance = 0.01f;
    // The last cell needs no gap, so one is added to the room: cells of 100 with spacing 10 in 320
    // give 330 / 110, or 3 columns, and the tolerance keeps rounding from making that 2.
    const float fitting = (Room(Horizontal) + _spacing.x + tolerance) / std::max(_cellSize.x + _spacing.x, 1.0f);
    const int columns = std::clamp(_columns > 0 ? _columns : static_cast<int>(fitting), 1, count);
    // Rounds up: 7 members in 3 columns take 3 rows.
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

} // namespace QuillfenGames

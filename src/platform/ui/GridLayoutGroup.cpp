/*
 * Sizes and places the active children in equal cells. SetLayout turns the group's own size and
 * the constraint into a column and row count, trims these to what the children fill, aligns that
 * block inside the padding and then writes each child's left and top insets. The preferred sizes
 * run the other way, from the child count to a width or height. The group's own width must be
 * settled first, since both SetLayout and PreferredHeight read it.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Division rounded up: 7 children over 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

std::vector<RectTransform*> GridLayoutGroup::Children() const {
    return LayoutUtility::ActiveChildRects(GetNode());
}

// Returns at least 1 in every mode, so callers can divide by the result.
int GridLayoutGroup::ColumnsFor(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) return std::max(1, CeilDiv(count, std::max(1, constraintCount)));
    const float step = cellSize.x + spacing.x;
    // Cells that take no room along x would make the division below meaningless, so all children
    // go in one row.
    if (step <= 0) return std::max(1, count);
    // One spacing is added because n cells have only n - 1 gaps: width 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column that
    // just fits.
    return std::max(1, static_cast<int>(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) / step)));
}

// Flexible mode aims at a square instead of reading the current width: 10 children ask for
// ceil(3.16) = 4 columns.
float GridLayoutGroup::PreferredWidth() const {
    const int count = static_cast<int>(Children().size());
    int columns = 0;
    if (constraint == Constraint::FixedColumnCount) columns = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) columns = CeilDiv(count, std::max(1, constraintCount));
    else columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    columns = std::max(columns, 1);
    return padding.left + padding.right + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
}

float GridLayoutGroup::PreferredHeight() const {
    const int count = static_cast<int>(Children().size());
    int rows = 0;
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        const auto* rt = GetNode()->GetComponent<RectTransform>();
        // Uses the current width, so the preferred height goes stale when the width changes.
        rows = CeilDiv(count, ColumnsFor(rt ? rt->Size().x : 0, count));
    }
    rows = std::max(rows, 1);
    return padding.top + padding.bottom + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

void GridLayoutGroup::SetLayout() {
    const auto* self = GetNode()->GetComponent<RectTransform>();
    if (self == nullptr) return;
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    // The clamps below need this too: their upper bound must not drop under 1.
    if (count == 0) return;
    const Vec2 size = self->Size();
    int columns = ColumnsFor(size.x, count);
    int rows = 0;
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, columns);
    } else {
        const float step = cellSize.y + spacing.y;
        rows = step <= 0 ? count
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.top - padding.bottom + spacing.y + 0.001f) / step)));
    }
    const bool horizontal = startAxis == Axis::Horizontal;
    const int perMainAxis = horizontal ? columns : rows;
    int actualColumns = 0, actualRows = 0;
    if (horizontal) {
        // Only the columns in use count for the alignment: with room for 5 but 3 children, a block
        // 3 wide is aligned.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    // In flexible mode the free axis takes what the cell count needs.
    if (constraint == Constraint::Flexible && horizontal) actualRows = CeilDiv(count, actualColumns);
    if (constraint == Constraint::Flexible && !horizontal) actualColumns = CeilDiv(count, actualRows);
    const float requiredX = static_cast<float>(actualColumns) * cellSize.x + static_cast<float>(actualColumns - 1) * spacing.x;
    const float requiredY = static_cast<float>(actualRows) * cellSize.y + static_cast<float>(actualRows - 1) * spacing.y;
    // When the cells need more than there is, the spare space is negative: 200 available, 320
    // required and a factor of 0.5 start at -60, spilling equally on both sides.
    const float startX = padding.left + (size.x - padding.left - padding.right - requiredX) * AnchorColumn(childAlignment);
    const float startY = padding.top + (size.y - padding.top - padding.bottom - requiredY) * AnchorRow(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 3 lands at x = 0, y = 1; starting from the right mirrors x to 2.
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = actualColumns - 1 - x;
        if (fromBottom) y = actualRows - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, startX + (cellSize.x + spacing.x) * static_cast<float>(x),
                                             cellSize.x);
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, startY + (cellSize.y + spacing.y) * static_cast<float>(y),
                                             cellSize.y);
    }
}

}  // namespace engine

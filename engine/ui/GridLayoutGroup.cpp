/*
 * Settles a column count first, then derives rows, preferred size and cell positions from it.
 * SetLayout and the height in PreferredSize both get the count from Columns with the current
 * width, so the measured height fits the rows that are placed as long as the width stays the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

int GridLayoutGroup::Columns(float width, std::size_t count) const
{
    const int n = static_cast<int>(std::max<std::size_t>(count, 1));
    // A constraintCount of zero or less is treated as 1, which also keeps the division below
    // valid.
    const int limit = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return limit;
    // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount) return (n + limit - 1) / limit;
    const float inner = width - padding.left - padding.right;
    // A row has one gap fewer than cells, so one spacing is added before dividing: an inner width
    // of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a row that fits
    // exactly from losing a column to rounding.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column even when the width is too small for a cell, and no more columns than
    // children.
    return std::clamp(fit, 1, n);
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    CollectChildren(m_children);
    const std::size_t n = m_children.size();
    int columns = 0;
    // A flexible grid has no width to fill while its width is being asked for, so it aims for a
    // near square: 5 children give 3 columns.
    if (axis == 0)
        columns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                     : Columns(0.0f, n);
    else
        columns = Columns(rectTransform().size().x, n);
    columns = std::max(columns, 1);
    const int rows = static_cast<int>((n + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    if (axis == 0)
        return padding.left + padding.right + static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
    // Without children there are no rows and the sum would be minus one spacing, so it is held at
    // 0.
    return padding.top + padding.bottom +
           std::max(0.0f, static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y);
}

void GridLayoutGroup::SetLayout()
{
    CollectChildren(m_children);
    if (m_children.empty()) return;
    AnchorChildrenTopLeft();
    const Vector2 size = rectTransform().size();
    const std::size_t n = m_children.size();
    const int columns = Columns(size.x, n);
    // Alignment moves only the columns in use: 2 children in a grid fixed at 5 columns are aligned
    // as a block two cells wide.
    const int usedColumns = std::min<int>(columns, static_cast<int>(n));
    const int rows = static_cast<int>((n + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    const float needX = static_cast<float>(usedColumns) * (cellSize.x + spacing.x) - spacing.x;
    const float needY = static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y;
    const float startX = padding.left + (size.x - padding.left - padding.right - needX) * AlignmentOnAxis(0);
    const float startY = padding.top + (size.y - padding.top - padding.bottom - needY) * AlignmentOnAxis(1);
    for (std::size_t i = 0; i < n; ++i)
    {
        // With 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        SetChildAlongAxis(*m_children[i], 0, startX + static_cast<float>(column) * (cellSize.x + spacing.x),
                          cellSize.x);
        SetChildAlongAxis(*m_children[i], 1, startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace engine::ui

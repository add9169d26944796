/*
 * Derives the column count from the constraint, aligns the block of used cells within the group
 * and appends one cell per child, row by row. The children's own sizes play no part.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace crypta {

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vector2 ownSize, std::vector<Cell>& cells,
                              Vector2& contentSize) const
{
    int count = static_cast<int>(children.size());
    int fixed = std::max(constraintCount, 1);
    int columns = 1;
    switch(constraint)
    {
    case GridConstraint::FixedColumnCount: columns = fixed; break;
    // Rounds up so that the rows suffice: 7 children in 3 rows need 3 columns.
    case GridConstraint::FixedRowCount: columns = std::max(1, (count + fixed - 1) / fixed); break;
    case GridConstraint::Flexible:
    {
        float innerWidth = ownSize.x - padding.left - padding.right;
        float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added before dividing:
        // inner width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small tolerance
        // keeps rounding from losing an exact fit. A step of zero or less puts all children in one
        // row.
        columns = step > 0.f ? static_cast<int>(std::floor((innerWidth + spacing.x + 1e-3f) / step)) : count;
        columns = std::max(columns, 1);
        break;
    }
    }
    int usedColumns = std::min(columns, std::max(count, 1));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    Vector2 block{usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x,
                  rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    // With no children usedColumns is still 1, so the block is reset and the content size is the
    // padding alone.
    if(count == 0)
        block = {};
    contentSize = {padding.left + block.x + padding.right, padding.top + block.y + padding.bottom};

    Vector2 origin = AlignBlock(ownSize, block);
    for(int i = 0; i < count; ++i)
    {
        int column = i % columns;
        int row = i / columns;
        cells.push_back({{origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)},
                         cellSize});
    }
}

} // namespace crypta

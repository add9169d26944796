#pragma once
// Places the children in a grid of equal cells, row by row from the upper left.

#include "engine/ui/LayoutGroup.h"

namespace crypta {

// How many columns the grid has: as many as fit the padded width (at least one), a fixed number of columns, or
// a fixed number of rows (the columns follow from the child count).
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Every child is sized to cellSize. The block of used cells is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    // Columns (FixedColumnCount) or rows (FixedRowCount); values below 1 count as 1.
    int constraintCount = 2;

protected:
    void Arrange(const std::vector<GameObject*>& children, Vector2 ownSize, std::vector<Cell>& cells,
                 Vector2& contentSize) const override;
    bool SetsChildSize() const override { return true; }
};

} // namespace crypta

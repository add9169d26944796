#pragma once
// Stacks the children from top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace crypta {

// Children keep their sizes; `spacing` lies between neighbours. Each child is placed across the width by the
// horizontal part of childAlignment, the whole column along the height by its vertical part.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;

protected:
    void Arrange(const std::vector<GameObject*>& children, Vector2 ownSize, std::vector<Cell>& cells,
                 Vector2& contentSize) const override;
};

} // namespace crypta

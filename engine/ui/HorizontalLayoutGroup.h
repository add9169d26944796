#pragma once
// Lines the children up from left to right.

#include "engine/ui/LayoutGroup.h"

namespace crypta {

// Children keep their sizes; `spacing` lies between neighbours. Each child is placed across the height by the
// vertical part of childAlignment, the whole row along the width by its horizontal part.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;

protected:
    void Arrange(const std::vector<GameObject*>& children, Vector2 ownSize, std::vector<Cell>& cells,
                 Vector2& contentSize) const override;
};

} // namespace crypta

/*
 * Measures the row of children, aligns it as a block along the width, then places each child
 * across the height by itself.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace crypta {

void HorizontalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vector2 ownSize,
                                    std::vector<Cell>& cells, Vector2& contentSize) const
{
    float width = 0.f;
    float tallest = 0.f;
    for(const GameObject* child : children)
    {
        width += child->rect.size.x;
        tallest = std::max(tallest, child->rect.size.y);
    }
    // The check also keeps the unsigned size() - 1 from wrapping when there are no children.
    if(children.size() > 1)
        width += spacing * static_cast<float>(children.size() - 1);
    contentSize = {padding.left + width + padding.right, padding.top + tallest + padding.bottom};

    float innerHeight = ownSize.y - padding.top - padding.bottom;
    float x = AlignBlock(ownSize, {width, tallest}).x;
    for(const GameObject* child : children)
    {
        Vector2 size = child->rect.size;
        // VerticalFraction is 1 at the top but y counts down from the top edge, hence the
        // inversion: inner height 100 and child height 40 in the middle give padding.top + 30.
        float y = padding.top + (innerHeight - size.y) * (1.f - VerticalFraction(childAlignment));
        cells.push_back({{x, y}, size});
        x += size.x + spacing;
    }
}

} // namespace crypta

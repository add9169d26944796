/*
 * Measures the column in a first pass, then places the children in a second, because the vertical
 * alignment needs the total height.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace crypta {

void VerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vector2 ownSize,
                                  std::vector<Cell>& cells, Vector2& contentSize) const
{
    float height = 0.f;
    float widest = 0.f;
    for(const GameObject* child : children)
    {
        height += child->rect.size.y;
        widest = std::max(widest, child->rect.size.x);
    }
    // The test keeps the unsigned size() - 1 from wrapping on an empty list. Three children of
    // height 20 with spacing 5 give 60 + 10 = 70.
    if(children.size() > 1)
        height += spacing * static_cast<float>(children.size() - 1);
    contentSize = {padding.left + widest + padding.right, padding.top + height + padding.bottom};

    float innerWidth = ownSize.x - padding.left - padding.right;
    float y = AlignBlock(ownSize, {widest, height}).y;
    for(const GameObject* child : children)
    {
        Vector2 size = child->rect.size;
        // With an inner width of 100, a child of width 40 and a fraction of 0.5, x is padding.left
        // + 30.
        float x = padding.left + (innerWidth - size.x) * HorizontalFraction(childAlignment);
        cells.push_back({{x, y}, size});
        y += size.y + spacing;
    }
}

} // namespace crypta

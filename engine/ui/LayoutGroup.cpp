/*
 * Runs the layout pass that concrete groups share: it collects the active children, has Arrange
 * compute their cells, fits the group's own size if asked, and converts cells to anchored
 * positions. What was computed is remembered by child index and compared on the next unforced
 * pass. OnEnable lays out once and starts the routine that repeats this at each end of frame,
 * until OnDisable stops it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"

#include <cmath>

namespace crypta {

namespace {
bool Near(float a, float b)
{
    return std::abs(a - b) < 1e-3f;
}
}

void LayoutGroup::LayoutNow()
{
    Layout(true);
}

void LayoutGroup::OnEnable()
{
    Layout(false);
    routine = StartRoutine(LayoutAtEndOfFrames());
}

void LayoutGroup::OnDisable()
{
    StopRoutine(routine);
}

Routine LayoutGroup::LayoutAtEndOfFrames()
{
    while(true)
    {
        co_await EndOfFrame{};
        Layout(false);
    }
}

Vector2 LayoutGroup::AlignBlock(Vector2 ownSize, Vector2 blockSize) const
{
    // With width 200, padding 10 on both sides and a block of 100, 80 is free; a fraction of 0.5
    // gives offset 50.
    float freeWidth = ownSize.x - padding.left - padding.right - blockSize.x;
    float freeHeight = ownSize.y - padding.top - padding.bottom - blockSize.y;
    return {padding.left + freeWidth * HorizontalFraction(childAlignment),
            padding.top + freeHeight * (1.f - VerticalFraction(childAlignment))};
}

void LayoutGroup::Layout(bool force)
{
    GameObject* self = GetGameObject();
    if(!self)
        return;
    std::vector<GameObject*> children;
    for(GameObject* child : self->GetChildren())
        if(child->ActiveSelf() && !child->IsDestroyed())
            children.push_back(child);

    Vector2 ownSize = self->rect.size;
    std::vector<Cell> cells;
    Vector2 contentSize;
    Arrange(children, ownSize, cells, contentSize);

    // The group's own size first: the children's anchors are measured from its corner.
    Vector2 wantedSize = ownSize;
    if(fitWidth)
        wantedSize.x = contentSize.x;
    if(fitHeight)
        wantedSize.y = contentSize.y;
    // Compared with the size last written, not the current one, so a size set elsewhere stands
    // until the wanted size changes.
    if((fitWidth || fitHeight) &&
       (force || !Near(wantedSize.x, writtenOwnSize.x) || !Near(wantedSize.y, writtenOwnSize.y)))
    {
        self->rect.size = wantedSize;
        writtenOwnSize = wantedSize;
        if(wantedSize.x != ownSize.x || wantedSize.y != ownSize.y)
        {
            // Cells aligned within the group depend on its size: arrange again at the new size.
            cells.clear();
            Arrange(children, wantedSize, cells, contentSize);
        }
    }

    std::vector<Written> now;
    now.reserve(children.size());
    for(size_t i = 0; i < children.size() && i < cells.size(); ++i)
    {
        GameObject* child = children[i];
        const Cell& cell = cells[i];
        // A cell at offset (10, 20) sized 100 by 40, with a centred pivot, gives position (60,
        // -40).
        Vector2 size = SetsChildSize() ? cell.size : child->rect.size;
        // The pivot sits inside the cell at its own fraction; y runs downwards from the top edge.
        Vector3 position{cell.offset.x + child->rect.pivot.x * size.x,
                         -(cell.offset.y + (1.f - child->rect.pivot.y) * size.y), child->rect.localPosition.z};
        bool same = !force && i < written.size() && written[i].child.Get() == child &&
                    Near(written[i].localPosition.x, position.x) && Near(written[i].localPosition.y, position.y) &&
                    Near(written[i].size.x, size.x) && Near(written[i].size.y, size.y);
        if(!same)
        {
            child->rect.anchor = {0.f, 1.f};
            child->rect.localPosition = position;
            if(SetsChildSize())
                child->rect.size = size;
        }
        now.push_back({child, position, size});
    }
    // Replacing the whole list drops hidden children, so one that returns is placed afresh.
    written = std::move(now);
}

} // namespace crypta

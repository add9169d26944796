#pragma once
// The base of the layout groups: places the active children of its object, in sibling order.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Alignment.h"

#include <vector>

namespace crypta {

class GameObject;

// Space kept free inside the object's rectangle, in canvas units.
struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Contract: a layout group places every active child of its object (sibling order) by setting the child's
// anchor to the parent's upper-left corner and its localPosition; the child's pivot, scale and (except in a
// grid) size are left alone, and scale is not taken into account. With fitWidth / fitHeight the group also sizes
// its own object to the children plus padding, so a scroll view's content grows with its rows (which way it grows
// follows the object's pivot). The layout runs at the end of every frame in which the group is active, and when
// it becomes active; it writes a child's placement only when the placement it computes differs from the one it
// wrote last, so a tween may move a laid-out child until the layout itself changes. LayoutNow() lays out at
// once and writes every placement.
class LayoutGroup : public Component {
public:
    Padding padding;
    // Where the block of children sits inside the padded rectangle when it is smaller than it.
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitWidth = false;
    bool fitHeight = false;

    void LayoutNow();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Where one child goes: the offset of its upper-left corner from the parent's upper-left corner (x to the
    // right, y downwards) and its size.
    struct Cell {
        Vector2 offset;
        Vector2 size;
    };
    // Computes the cells of the children (given in sibling order) and the size the group's content needs
    // (padding included).
    virtual void Arrange(const std::vector<GameObject*>& children, Vector2 ownSize, std::vector<Cell>& cells,
                         Vector2& contentSize) const = 0;
    // Whether the layout writes children's sizes (a grid sets every cell to its cell size).
    virtual bool SetsChildSize() const { return false; }

    // The offset that places a block of blockSize inside the padded area according to childAlignment.
    Vector2 AlignBlock(Vector2 ownSize, Vector2 blockSize) const;

private:
    struct Written {
        Handle<GameObject> child;
        Vector3 localPosition;
        Vector2 size;
    };
    void Layout(bool force);
    Routine LayoutAtEndOfFrames();

    std::vector<Written> written;
    Vector2 writtenOwnSize{-1.f, -1.f};
    RoutineId routine = 0;
};

} // namespace crypta

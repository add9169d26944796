/*
 * Slides a content object so that its rectangle takes a requested place relative to the
 * viewport's. The setters clamp their argument and go through MoveTo, which turns a 0..1 position
 * into a shift of the world position. GetNormalizedPosition computes the reverse from the current
 * rectangles, so no scroll position is stored that could go stale when the content or viewport is
 * resized.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasRect.h"

#include <algorithm>
#include <cmath>

namespace crypta {

namespace {
// NaN is caught first because std::clamp compares, and comparisons with NaN are false, so it would
// come out unchanged.
float Clamp01(float v)
{
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

// The normalised position along one axis from the content's and viewport's edges (lower edge first); content
// that fits reads `rest`.
float AxisPosition(float contentMin, float contentSize, float viewMin, float viewSize, float rest)
{
    // The scroll range: how much longer the content is than the viewport. Returning early when it
    // is not positive also avoids dividing by zero.
    float hidden = contentSize - viewSize;
    if(hidden <= 0.f)
        return rest;
    // Content 300 long starting at -50 behind a viewport 100 long starting at 0 gives 50 / 200 =
    // 0.25. The result is not clamped, so content beyond its range reads below 0 or above 1.
    return (viewMin - contentMin) / hidden;
}
}

void ScrollRect::SetContent(GameObject* value)
{
    content = value;
}

void ScrollRect::SetViewport(GameObject* value)
{
    viewport = value;
}

GameObject* ScrollRect::GetViewport() const
{
    GameObject* view = viewport.Get();
    return view ? view : GetGameObject();
}

Vector2 ScrollRect::GetNormalizedPosition() const
{
    GameObject* c = content.Get();
    GameObject* v = GetViewport();
    if(!c || !v)
        return {0.f, 1.f};
    CanvasRect cr = CanvasRect::Of(*c);
    CanvasRect vr = CanvasRect::Of(*v);
    // Horizontal 0 is the left edge aligned, vertical 0 the bottom edge aligned.
    float x = AxisPosition(cr.min.x, cr.Size().x, vr.min.x, vr.Size().x, 0.f);
    float y = AxisPosition(cr.min.y, cr.Size().y, vr.min.y, vr.Size().y, 1.f);
    return {x, y};
}

bool ScrollRect::MoveTo(Vector2 target, bool moveX, bool moveY)
{
    GameObject* c = content.Get();
    GameObject* v = GetViewport();
    if(!c || !v)
        return false;
    CanvasRect cr = CanvasRect::Of(*c);
    CanvasRect vr = CanvasRect::Of(*v);
    Vector3 world = c->GetWorldPosition();
    Vector3 moved = world;
    // The inverse of AxisPosition, returned as a shift: position 0.25 with 200 hidden puts the
    // lower edge 50 below the viewport's. Content 60 high in a viewport from 0 to 100 gets its
    // lower edge at 40, so the tops meet.
    auto place = [](float contentMin, float contentSize, float viewMin, float viewSize, float position, bool lowRest) {
        float hidden = contentSize - viewSize;
        // Content that fits rests against the top (vertical) or the left (horizontal) edge.
        float wantedMin = hidden <= 0.f ? (lowRest ? viewMin : viewMin + viewSize - contentSize)
                                        : viewMin - position * hidden;
        return wantedMin - contentMin;
    };
    if(moveX)
        moved.x += place(cr.min.x, cr.Size().x, vr.min.x, vr.Size().x, target.x, true);
    if(moveY)
        moved.y += place(cr.min.y, cr.Size().y, vr.min.y, vr.Size().y, target.y, false);
    // Shifts this small count as rounding, so asking for the position already held moves nothing
    // and raises no event.
    if(std::abs(moved.x - world.x) < 1e-4f && std::abs(moved.y - world.y) < 1e-4f)
        return false;
    c->SetWorldPosition(moved);
    return true;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // The event carries the position read back after the move, which can differ from the argument
    // when an axis is disabled or its content fits.
    if(MoveTo({Clamp01(position.x), Clamp01(position.y)}, horizontal, vertical))
        onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    // The 0 for x is only a filler, since moveX is false.
    if(MoveTo({0.f, Clamp01(value)}, false, vertical))
        onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    if(MoveTo({Clamp01(value), 0.f}, horizontal, false))
        onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::ScrollBy(Vector2 delta)
{
    GameObject* c = content.Get();
    if(!c)
        return;
    Vector3 before = c->GetWorldPosition();
    Vector3 world = before;
    if(horizontal)
        world.x += delta.x;
    if(vertical)
        world.y += delta.y;
    // The move is made unbounded first, then the resulting position is read and clamped back into
    // range.
    c->SetWorldPosition(world);
    Vector2 position = GetNormalizedPosition();
    MoveTo({Clamp01(position.x), Clamp01(position.y)}, horizontal, vertical);
    Vector3 after = c->GetWorldPosition();
    // Compares with the place before both moves, so a push against the limit that is fully undone
    // raises no event.
    if(std::abs(after.x - before.x) >= 1e-4f || std::abs(after.y - before.y) >= 1e-4f)
        onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::Update()
{
    Vector2 position = GetNormalizedPosition();
    Vector2 clamped{Clamp01(position.x), Clamp01(position.y)};
    bool fitsX = true;
    bool fitsY = true;
    if(GameObject* c = content.Get())
    {
        CanvasRect cr = CanvasRect::Of(*c);
        CanvasRect vr = CanvasRect::Of(*GetViewport());
        // Content that fits reads its rest position wherever it lies, so clamping alone would not
        // reveal a displacement; the edges are compared for that case.
        fitsX = cr.Size().x <= vr.Size().x;
        fitsY = cr.Size().y <= vr.Size().y;
        // Content that fits but does not rest where it should counts as out of range too.
        bool outX = horizontal && (clamped.x != position.x || (fitsX && std::abs(cr.min.x - vr.min.x) > 1e-3f));
        bool outY = vertical && (clamped.y != position.y || (fitsY && std::abs(cr.max.y - vr.max.y) > 1e-3f));
        // Only the axes found out of range are moved. A position that rounding leaves just past 1
        // may come here every frame, but MoveTo ignores so small a shift.
        if(outX || outY)
            MoveTo(clamped, outX, outY);
    }
}

} // namespace crypta

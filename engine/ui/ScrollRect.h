#pragma once
// A scroll view: moves a content object inside a viewport rectangle.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace crypta {

class GameObject;

// Positions are normalised: vertical 1 puts the content's top edge at the viewport's top, 0 its bottom edge at
// the viewport's bottom; horizontal 0 puts the content's left edge at the viewport's left, 1 its right edge at the
// viewport's right. Contract: only enabled axes move; positions are clamped to 0..1, so the content never leaves
// its range; content no larger than the viewport rests at the top (vertical 1) and left (horizontal 0). Each
// frame a content that is out of range (after it shrank) is moved back into range. onValueChanged(position) is
// raised whenever a call here moves the content.
class ScrollRect : public Component {
public:
    bool vertical = true;
    bool horizontal = false;
    Event<Vector2> onValueChanged;

    // The object that moves (usually a child of the viewport, grown by a layout group).
    void SetContent(GameObject* content);
    GameObject* GetContent() const { return content.Get(); }
    // The visible window; the scroll view's own object when not set.
    void SetViewport(GameObject* viewport);
    GameObject* GetViewport() const;

    // (horizontal, vertical) in 0..1; (0, 1) without content.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    // Moves the content by delta canvas units (a wheel turn or a drag), then clamps it into range.
    void ScrollBy(Vector2 delta);

    void Update() override;

private:
    // Moves the content so its position along the enabled axes is `target` (already clamped); whether it moved.
    bool MoveTo(Vector2 target, bool moveX, bool moveY);

    Handle<GameObject> content;
    Handle<GameObject> viewport;
};

} // namespace crypta

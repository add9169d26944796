#pragma once
// The base of every control a click reaches: buttons, toggles and input fields.

#include "engine/Component.h"
#include "engine/Math.h"

namespace crypta {

// A click (the backend's pointer press and release, the driver's "press", a test's Press()) reaches a control only
// while its object is active in the hierarchy, the component is enabled and every group above it takes clicks
// (GameObject::EffectiveInteractable); what happens then is the control's own OnPress.
class Selectable : public Component {
public:
    // Whether the control takes clicks; a control that does not still blocks what lies under it.
    bool interactable = true;

    // Tints the backend applies to the control's image: normally, while the pointer holds it, when it does not
    // take clicks.
    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Set by the backend while the pointer is held down on the control (a visual state only).
    bool pressed = false;

    // What a real click does: nothing unless the click can reach the control (see above), else OnPress.
    // Returns whether the click was taken.
    bool Press();
    // Whether a click at this moment would be taken (hit testing returns only such controls).
    bool IsClickable() const;
    // The tint for the current state.
    Color CurrentTint() const;

protected:
    // The control's reaction to a click that reached it; returns whether it was taken.
    virtual bool OnPress() = 0;
    // Whether the control wants clicks at all; by default when interactable. A control that reacts to refused
    // clicks (a button that shakes) returns true regardless.
    virtual bool TakesClicks() const { return interactable; }
};

} // namespace crypta

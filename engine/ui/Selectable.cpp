/*
 * Decides whether a control takes a click and which tint it shows, combining its own state with
 * what its object allows.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"

namespace crypta {

bool Selectable::Press()
{
    if(!IsActiveAndEnabled() || !GetGameObject()->EffectiveInteractable())
        return false;
    return OnPress();
}

bool Selectable::IsClickable() const
{
    return IsActiveAndEnabled() && GetGameObject()->EffectiveInteractable() && TakesClicks();
}

Color Selectable::CurrentTint() const
{
    // Tested before pressed, so a disabled control held down keeps the disabled tint.
    if(!interactable || !GetGameObject() || !GetGameObject()->EffectiveInteractable())
        return disabledColor;
    return pressed ? pressedColor : normalColor;
}

} // namespace crypta

/*
 * Raises onClick for a press, or refuses it when not interactable.
 */
#include "engine/ui/Button.h"

namespace crypta {

bool Button::OnPress()
{
    if(!interactable)
        return false;
    onClick.Invoke();
    return true;
}

} // namespace crypta

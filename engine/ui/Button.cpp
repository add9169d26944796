#include "engine/ui/Button.h"

bool Button::OnPress()
{
    if(!interactable)
        return false;
    onClick.Invoke();
    return true;
}

/*
 * Flips a two-state control and keeps its graphic and group in step with it. Clicks and both
 * setters end in Change, where the state is stored first and the toggle's own event comes last.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace crypta {

void Toggle::SetIsOn(bool value)
{
    Change(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    Change(value, false);
}

void Toggle::Change(bool value, bool notify)
{
    // This return also ends the round trip through the group, which sets every other member to
    // false, already off or not.
    if(value == isOn)
        return;
    isOn = value;
    ShowGraphic();
    if(isOn)
        if(ToggleGroup* g = group.Get())
            g->TurnedOn(this, notify);
    if(notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::SetGraphic(GameObject* value)
{
    graphic = value;
    ShowGraphic();
}

GameObject* Toggle::GetGraphic() const
{
    return graphic.Get();
}

void Toggle::SetGroup(ToggleGroup* value)
{
    // Leaving comes before joining, so setting the same group again moves the toggle to the end of
    // the member order.
    if(ToggleGroup* old = group.Get())
        old->Leave(this);
    group = value;
    if(value)
    {
        value->Join(this);
        if(isOn)
            value->TurnedOn(this, true);
    }
}

ToggleGroup* Toggle::GetGroup() const
{
    return group.Get();
}

void Toggle::OnDestroy()
{
    if(ToggleGroup* g = group.Get())
        g->Leave(this);
}

bool Toggle::OnPress()
{
    if(!interactable)
        return false;
    ToggleGroup* g = group.Get();
    if(isOn && g && !g->allowSwitchOff)
        return true;
    SetIsOn(!isOn);
    return true;
}

void Toggle::ShowGraphic()
{
    if(GameObject* g = graphic.Get())
        g->SetActive(isOn);
}

} // namespace crypta

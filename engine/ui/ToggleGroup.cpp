/*
 * Holds the members as handles and, when one turns on, sets the rest to false through their own
 * setters.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace crypta {

std::vector<Toggle*> ToggleGroup::Members() const
{
    std::vector<Toggle*> list;
    for(const Handle<Toggle>& h : members)
        if(Toggle* t = h.Get())
            list.push_back(t);
    return list;
}

void ToggleGroup::Join(Toggle* toggle)
{
    // Handles of destroyed toggles are dropped here and in Leave.
    std::erase_if(members, [](const Handle<Toggle>& h) { return !h; });
    for(const Handle<Toggle>& h : members)
        if(h.Get() == toggle)
            return;
    members.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle* toggle)
{
    std::erase_if(members, [toggle](const Handle<Toggle>& h) { return !h || h.Get() == toggle; });
}

void ToggleGroup::TurnedOn(Toggle* toggle, bool notify)
{
    // Members() builds a separate list, so a listener that makes a toggle join or leave does not
    // disturb this loop.
    for(Toggle* other : Members())
        if(other != toggle)
        {
            if(notify)
                other->SetIsOn(false);
            else
                other->SetIsOnWithoutNotify(false);
        }
}

} // namespace crypta

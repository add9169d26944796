#pragma once
// Keeps at most one toggle of a set on.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace crypta {

class Toggle;

// Toggles join with Toggle::SetGroup. Contract: turning one member on turns every other member off (each raising
// its own onValueChanged, unless the member was turned on without notification); unless allowSwitchOff is set, a
// click does not turn off the member that is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The members, in the order they joined (destroyed ones left out).
    std::vector<Toggle*> Members() const;

private:
    friend class Toggle;
    void Join(Toggle* toggle);
    void Leave(Toggle* toggle);
    // A member turned on: the others turn off.
    void TurnedOn(Toggle* toggle, bool notify);

    std::vector<Handle<Toggle>> members;
};

} // namespace crypta

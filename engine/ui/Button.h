#pragma once
// A push button: a click raises onClick.

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace crypta {

// Contract: a click that reaches the button (Selectable::Press) raises onClick when the button is interactable
// and is refused otherwise. Game buttons with their own reactions derive from it and override OnPress.
class Button : public Selectable {
public:
    Event<> onClick;

protected:
    bool OnPress() override;
};

} // namespace crypta

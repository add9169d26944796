#pragma once
// A language button: a click switches the interface to the language at a position of the offered list.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace crypta {

class Button;

// Listens to the click of the Button (or a button derived from it) on its own object while enabled. It changes the
// localization manager's language only; the game's own saved choice is the language popup's business.
class ChangeLanguage : public Component {
public:
    // Position in LocalizationManager::Languages(); a position outside the list does nothing.
    int languageId = 0;

    void OnEnable() override;
    void OnDisable() override;
    // What a click does.
    void OnClick();

private:
    Handle<Button> button;
    Connection listener;
};

} // namespace crypta

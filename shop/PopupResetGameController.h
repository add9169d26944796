#pragma once
// The reset popup: what a reset trades, with the live crystal numbers; its confirm runs the interface's reset.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class GameObject;

// Holds no state of its own: every frame while shown it reads the passive and active crystals and what is still
// to earn before the next passive crystal. The review request over it (ratePopup) stays hidden until the game
// has a review service to send the player to.
class PopupResetGameController : public Component {
public:
    Handle<GameObject> resetIntro;        // "poweramount"
    Handle<GameObject> passiveCrystals;   // "reset_amount"
    Handle<GameObject> activeCrystals;    // "reset_amount"
    Handle<GameObject> earnMore;          // "earnbalance", "earnpercent", "earnpowers"
    Handle<GameObject> ratePopup;

    void OnEnable() override;
    void Update() override;

    // "earnpercent" and "earnpowers" for P passive crystals: "+1" and "" below 200, else "1%" and "(+P/100)".
    static std::pair<std::string, std::string> EarnTexts(double passiveCrystals);
};

} // namespace crypta

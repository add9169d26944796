#pragma once
// The reset popup: what a reset trades, with the live crystal numbers; its confirm runs the interface's reset.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class GameObject;

// Holds no state of its own: every frame while shown it reads the passive and active crystals and what is still
// to earn before the next passive crystal. Each time it opens while the player may still be asked for a review
// ("reviewstatus" 1), it shows the review request (ratePopup) over itself through the scene's overlay.
class PopupResetGameController : public Component {
public:
    Handle<GameObject> resetIntro;        // "poweramount"
    Handle<GameObject> passiveCrystals;   // "reset_amount"
    Handle<GameObject> activeCrystals;    // "reset_amount"
    Handle<GameObject> earnMore;          // "earnbalance", "earnpercent", "earnpowers"
    Handle<GameObject> ratePopup;         // the review popup; may be empty

    void OnEnable() override;
    void Update() override;

    // "earnpercent" and "earnpowers" for P passive crystals: "+1" and "" below 200, else "1%" and "(+P/100)".
    static std::pair<std::string, std::string> EarnTexts(double passiveCrystals);

private:
    void DrawNumbers();

    // Set when the popup opens, used by the first frame: the opener brings the popup to the front only after it
    // is enabled, and the review request must land above it.
    bool reviewPending = false;
};

} // namespace crypta

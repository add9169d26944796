#pragma once
// The bank scene's main object: opens the bank panel over the overlay and marks whether a boost raises the prices.

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class OverlayController;

class BankShopController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;
    // The marks next to the prices: regular prices, and prices raised by a running boost.
    Handle<GameObject> priceReg;
    Handle<GameObject> priceBoost;

    // Shows the panel through the overlay.
    void Start() override;
    // Sets the boost mark each time the bank becomes active.
    void OnEnable() override;

    // The boost mark is shown while 2 seconds or more of the saved boost are left.
    void UpdateBoostMark();
    // The seconds left until the boost's end as the boost button reads them: the whole minutes and seconds of the
    // difference (a boost never lasts an hour, so hours are not counted); zero or less once it has ended.
    static int BoostSecondsLeft(DateTime boostEnd, DateTime now);
};

} // namespace crypta

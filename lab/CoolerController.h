#pragma once
// One cooler card of the lab: picture, level, title, effect, the amount now and after the next raise, what is
// missing to afford it, and the button that opens the purchase popup.

#include "engine/Component.h"

#include <string>

namespace crypta {

class Cooler;

// Children by name: "Icon", "Level" (parameter "powerlevel"), "Title", "Effect", "UpgradeAmount",
// "NotEnoughMessage", "UpgradeBtn" with its label "UpgradeBtnText". The card reads its cooler from the catalogue
// each time it is drawn, so it never shows an old level.
//
// What is missing is judged by the discounted price, as the purchase popup offers the discount; while the game
// has no discount reward the popup shows the full price only, and the card's message then judges that price, so
// it never says "nothing missing" for a raise the player cannot buy.
class CoolerController : public Component {
public:
    int coolerId = 1;

    void Start() override;
    void UpdateCoolerData();
    // The upgrade button: the purchase popup for this cooler's next raise, success click.
    void ShowUpgradeCoolerPopup();
    // The button at the maximum level: the failure click only.
    void MaxLevelReached();

    // "0% >>> 25%" for most coolers; for the price coolers 5 and 7 "3 times cheaper" (or "regular price" for
    // 0). `amount` is an amount of the cooler's level table.
    static std::string FormatUpgradeText(int coolerId, double amount);

private:
    bool drawn = false;
};

} // namespace crypta

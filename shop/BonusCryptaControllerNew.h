#pragma once
// One row of the bonus mining list: a coin's bonus mining level, what the next step brings and its price.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>

namespace crypta {

class BonusCryptaListController;
class Crypta;
class GameObject;

// Set up by its list. Every frame it offers the available button (and the bright coin) while the money covers the
// step's price, the other button otherwise.
class BonusCryptaControllerNew : public Component {
public:
    Crypta* crypta = nullptr;
    int step = 1;
    Handle<BonusCryptaListController> list;

    Handle<GameObject> icon;
    Handle<GameObject> nameText;
    Handle<GameObject> curProgress;
    Handle<GameObject> levelText;           // declaring "upgrademiningamount"
    Handle<GameObject> progressBlue;
    Handle<GameObject> progressGreen;
    Handle<GameObject> progressLabel;       // "+ gain", moving along the bar with the level
    Handle<GameObject> priceText;
    Handle<GameObject> priceCoin;
    Handle<GameObject> upgradeAvailBtn;     // its "Text" declares "upgrademiningamount"
    Handle<GameObject> upgradeNotAvailBtn;  // the same
    // How far the progress label moves per level: 1 % of the bar's width (the bar fills 1 % per level).
    float labelStepPerLevel = 5.8f;

    void Update() override;

    void UpdateBonusCryptaData();
    // Click sound, the purchase (BonusMiningUpgrade), then the list is drawn again with the same step. A row buys
    // once: a second click of the same frame waits for the redrawn row.
    void BuyUpgradeAvail();
    // Failure sound only.
    void BuyUpgradeNotAvail();

    // The progress label's "+ gain" for this level and step.
    static std::string GainText(double level, double multiplicator, int step);

private:
    void ShowAffordable(bool affordable);
    Vector2 labelHome{};
    bool labelHomeKnown = false;
    bool spent = false;
    int shownAffordable = -1;
};

} // namespace crypta

#pragma once
// One row of the game upgrade list: icon, titles, level, progress bar, the current effect, the gain of the next
// level, its price in active crystals, and the buy, not-enough or maximum button.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>

namespace crypta {

class GameUpgradeListController;

// Children by name: "Title", "ShortTitle", "Level" (parameter "gameupgradelevel"), "Scrollbar" with "Progress",
// "CurProgress", "TongueBlue", "TongueGreen", "PriceWrap" / "Price" with "EnergyIcon", "Icon", "UpgradeBtn",
// "UpgradeNotAvailBtn", "MaxUpgradeBtn". The row copies the level it was drawn at: a press that arrives after
// the level moved on (a double press) buys nothing.
class GameUpgradeControllerNew : public Component {
public:
    int upgradeId = 1;
    Handle<GameUpgradeListController> gameUpgradeListController;

    void Start() override;
    void UpdateRow();

    // The buy button: the purchase (click sound), then the list redraws.
    void BuyUpgrade();
    // The not-enough button and the maximum button: their popups with the refusal sound.
    void UpgradeNotAvailable();
    void MaxUpgradeReached();

    // The gain of the next level ("+ 25$", "- 0.25 seconds", "+ 20% discount") from level `level` (below 45).
    static std::string UpgradeProgressText(int upgradeId, int level);
    // The effect at the level ("0$ (no money)", "3 seconds", "1 worker").
    static std::string UpgradeCurProgressText(int upgradeId, int level);

private:
    int currentLevel = 0;
    bool drawn = false;
    // Where the template puts the gain label, before it follows the bar.
    Vector3 progressHome{};
};

} // namespace crypta

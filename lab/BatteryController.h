#pragma once
// One row of the battery list: a battery level, its count, and its upgrade (offered, refused or running).

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class BatteryListController;
class GameObject;

// Children by name: "Icon", "Paragraph" / "Level" (parameter "upgradelevel"), "AmountBg" / "Amount" (parameter
// "crystalupgradeamont"), "UpgradeAvailBtn", "UpgradeNotAvailBtn", "UpgradeProcess" with its countdown
// "Clock" / "Countdown" and the ad speed-up button "InstantBtn". Level 9 shows no upgrade part at all.
// "InstantBtn" shows while the upgrade runs; the speed-up is paid by the reward dispatcher only when its ad pays.
class BatteryController : public Component {
public:
    int batteryLevel = 1;
    Handle<GameObject> popupLessThenTen;
    Handle<BatteryListController> batteryListController;

    void Start() override;
    // Shows the row as the stock is now: picture, level, count, and which upgrade part shows.
    void UpdateRow();

    // The upgrade button: starts the upgrade (ten batteries taken, eight hours), success click.
    void UpgradeBattery();
    // The instant button of a running upgrade: success click, then the instant-upgrade ad, whose reward halves
    // the time left (or ends the upgrade under a minute).
    void InstantUpgrade();
    // The inactive upgrade button: the fewer-than-ten popup with the failure click.
    void UpgradeNotAvailable();
    // The countdown reached the end: the list redraws, which completes the upgrade.
    void UpgradeTimeIsUp();
};

} // namespace crypta

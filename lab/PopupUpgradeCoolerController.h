#pragma once
// The cooler purchase popup: the price of the next raise in batteries and Bitcoin, at the full price and (once
// a rewarded ad) 30 % cheaper, and the buttons that pay.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "upgrades/CoolerUpgrade.h"

#include <string_view>

namespace crypta {

class GameObject;

// Children by name: "PriceRealBg" / "RealPriceSection", "RealPriceBtn", "PriceDiscountBg" /
// "DiscountPriceSection", "DiscountPriceBtn". A price item whose amount the player does not hold has its
// "Amount" in pure red and makes its section unaffordable; an unaffordable section's button opens the shortage
// popup instead of paying.
//
// The discount button asks the game's reward dispatcher for the discount ad; the discounted price is paid only
// when the ad pays (a failed or early-closed ad pays and takes nothing).
//
// The popup keeps the offer the last card copied into it (cooler, level, price). Paying hides the popup and then
// pays that offer once: a second press finds it paid (the cooler has left the offer's level) and pays nothing.
class PopupUpgradeCoolerController : public Component {
public:
    static constexpr std::string_view objectName = "UpgradeCoolerPopup";
    static constexpr std::string_view batteryPriceTemplate = "prefabs/BatteryPrice";
    static constexpr std::string_view bitcoinPriceTemplate = "prefabs/BitcoinPrice";

    CoolerUpgradeOffer offer;
    Handle<GameObject> popupNotEnoughResources;

    void OnEnable() override;
    void DrawUpgradePrices();
    // The full-price button when affordable: hides the popup, pays, redraws the cooler list, success click.
    void PayRealPrice();
    // The discount button when the discounted price is held: success click, then the discount ad, whose reward
    // pays the offer shown at the press (PayDiscountPrice).
    void PlayDiscountAd();
    // The discount's payment once its ad was watched: hides the popup, reward sound, pays, redraws the list.
    void PayDiscountPrice();
    // An unaffordable section's button: the shortage popup, failure click.
    void PriceNotAvail();
    // The close button: hides the popup, success click.
    void ClosePopup();

private:
    // Fills a section with the battery and the Bitcoin item of a price; whether the player holds both.
    bool DrawSection(GameObject* section, const CoolerPrice& price);
    void SetUpButton(std::string_view name, bool affordable, void (PopupUpgradeCoolerController::*pay)(),
                     std::string_view activePicture, std::string_view inactivePicture);
    void Paid(bool paid);
};

} // namespace crypta

#pragma once
// The ad-gift popup: four gifts bought with ad watch points, an offer made from the player's wealth and mining
// power, saved, refreshed every hour and gift by gift as they are claimed.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "state/AdGifts.h"

#include <string>
#include <string_view>

namespace crypta {

class AdvController;
class Crypta;
class GameObject;
class GiftZoneTimerController;
class InterfaceController;
class Text;

// Each time it becomes active it shows the saved offer while its refresh time lies ahead, else makes a new one.
// Prices rise by position (1, 2, 4, 7). Watch points are never spent beyond the balance: a unit the player cannot
// afford only plays the failure sound, and the dispatcher's claim refuses too.
class PopupAdGiftsController : public Component {
public:
    Handle<Text> watchedAdvAmount;
    Handle<GiftZoneTimerController> giftZoneTimerController;
    Handle<GameObject> giftList;
    std::string giftUnitTemplate = "prefabs/GiftUnit";
    Handle<InterfaceController> interfaceController;
    Handle<AdvController> advController;
    AdGifts adGiftlist;

    void OnEnable() override;

    void ChangeGifts();
    void ShowGifts();
    void DrawGiftsData();
    AdGift CreateNewGift(int positionId, int price);
    void ChangeGift(int positionId);
    void ClaimGift(const AdGift& adGift, int positionId);

    static int GetGiftPriceByPosition(int positionId);
    int GetCryptaId(int positionId) const;
    int GetGiftCoinValue(const Crypta& crypta, int positionId);
    double GetGiftEnergyValue(std::string_view energyType, int positionId);
    double GetGiftMoneyValue(int positionId);
    double GetGiftBitcoinValue();

private:
    // A whole number from low to high, both included, from the game's random source.
    int Draw(int low, int high);
    void LoadSaved();
};

} // namespace crypta

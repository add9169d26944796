/*
 * Builds an offer of four random gifts, keeps it in the saved game and draws one unit for each
 * gift. ChangeGifts replaces the whole offer and sets a new refresh time, while ChangeGift
 * replaces one gift and leaves that time alone. adGiftlist is the working copy: it is loaded from
 * the keeper or saved to it before DrawGiftsData rebuilds the units from it. A claim goes to the
 * AdvController first, and the gift is replaced only if that accepts it.
 */
#include "rewards/PopupAdGiftsController.h"

#include "catalogues/Item.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "rewards/AdvController.h"
#include "rewards/GiftUnitController.h"
#include "rewards/GiftZoneTimerController.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace crypta {

int PopupAdGiftsController::Draw(int low, int high)
{
    // Range leaves out its upper bound, hence the added one: Draw(1, 3) asks for Range(1, 4) and
    // can give 1, 2 or 3.
    return GetEngine().GetRandom().Range(low, high + 1);
}

void PopupAdGiftsController::OnEnable()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    std::optional<DateTime> refresh = DateTimeText::Parse(keeper->GetGiftZoneUpdateTime());
    // A time that cannot be parsed counts as expired and leads to a new offer. The exact refresh
    // moment still shows the saved one.
    if(refresh && GetEngine().GetClock().UtcNow() <= *refresh)
        ShowGifts();
    else
        ChangeGifts();
}

void PopupAdGiftsController::ChangeGifts()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    adGiftlist.list.clear();
    for(int position = 1; position <= 4; ++position)
        adGiftlist.list.push_back(CreateNewGift(position, GetGiftPriceByPosition(position)));
    {
        // The gifts and their refresh time are saved in one transaction, so that a new offer is
        // not stored with the old time. The timer is started only after the commit, when the new
        // time is in place.
        auto group = keeper->Transaction();
        keeper->SaveAdGiftList(adGiftlist);
        keeper->SetNewGiftZoneUpdateTime();
        group.Commit();
    }
    if(GiftZoneTimerController* timer = giftZoneTimerController.Get())
        timer->StartTimer();
    DrawGiftsData();
}

void PopupAdGiftsController::LoadSaved()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    // The keeper answers a readable record (a damaged one is quarantined and read as the empty offer).
    adGiftlist = AdGifts::FromJson(keeper->GetAdGiftList()).value_or(AdGifts{});
}

void PopupAdGiftsController::ShowGifts()
{
    LoadSaved();
    if(adGiftlist.list.empty())
    {
        // Nothing readable was saved: a new offer rather than an empty popup.
        ChangeGifts();
        return;
    }
    DrawGiftsData();
}

void PopupAdGiftsController::DrawGiftsData()
{
    GameDataController* keeper = GameDataController::engine;
    // The balance is written before the list is checked, so it is updated even when there is no
    // list to fill.
    if(Text* text = watchedAdvAmount.Get(); text && keeper)
        text->text = "x " + std::to_string(keeper->GetAdWatchPoints());
    GameObject* list = giftList.Get();
    if(!list)
        return;
    // The units are rebuilt from nothing on every draw; units left from the last draw would appear
    // beside the new ones.
    for(GameObject* unit : list->GetChildren())
        GetEngine().Destroy(unit);
    int position = 0;
    for(const AdGift& gift : adGiftlist.list)
    {
        // Positions count from 1, as the price table and ChangeGift expect; the unit keeps its own
        // so that a claim can name the gift to replace.
        ++position;
        GameObject* made = GetEngine().Instantiate(giftUnitTemplate, list);
        if(!made)
            return;
        if(auto* unit = made->GetComponent<GiftUnitController>())
        {
            unit->adGift = gift;
            unit->positionId = position;
            unit->popupAdGiftsController = this;
        }
    }
}

int PopupAdGiftsController::GetGiftPriceByPosition(int positionId)
{
    switch(positionId)
    {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 7;
    default: return 10;
    }
}

// Finds the highest coin index mined by the item of worker level 0, whatever its weight, and moves
// up one coin per position after the first. The result stops at the number of coins: with a best
// coin of 5 and 7 coins in the list, position 4 gives min(5 + 3, 7) = 7. Without a keeper or an
// item the best coin is 1.
int PopupAdGiftsController::GetCryptaId(int positionId) const
{
    int best = 1;
    GameDataController* keeper = GameDataController::engine;
    if(const Item* item = keeper ? ItemData::GetItem(keeper->GetWorkerLevel(0)) : nullptr)
        for(const auto& [coin, weight] : item->GetMiningCoins())
            best = std::max(best, coin);
    int count = static_cast<int>(CryptaData::GetCryptaList().size());
    return std::min(best + positionId - 1, std::max(count, 1));
}

int PopupAdGiftsController::GetGiftCoinValue(const Crypta& crypta, int positionId)
{
    struct Band {
        int low, high;
        double floor;
    };
    // One row per position: the range of the random multiplier and the least value before
    // rounding. At position 1 a mining power of 2 and a draw of 100 give 200, which is raised to
    // 500. Any other position skips the table and gets 500.
    static constexpr Band bands[] = {{80, 120, 500.}, {30, 70, 100.}, {8, 12, 50.}, {3, 6, 10.}};
    double v = 500.;
    if(positionId >= 1 && positionId <= 4)
    {
        const Band& band = bands[positionId - 1];
        v = std::max(crypta.GetPlayerMining() * Draw(band.low, band.high), band.floor);
    }
    // A multiple of ten, halves to the even ten; kept within a 32-bit number (a huge mining amount would overflow).
    double rounded = std::nearbyint(v / 10.) * 10.;
    // The integer division makes the cap itself a multiple of ten, 2147483640. It must be applied
    // before the cast, because converting a double outside the range of int is undefined.
    constexpr double most = std::numeric_limits<int32_t>::max() / 10 * 10;
    return static_cast<int>(std::min(rounded, most));
}

double PopupAdGiftsController::GetGiftEnergyValue(std::string_view energyType, int positionId)
{
    GameDataController* keeper = GameDataController::engine;
    // Every type other than "yellow_energy" is measured by the passive crystals.
    double x = !keeper ? 0. : energyType == "yellow_energy" ? keeper->GetPlayerActiveCrystals()
                                                             : keeper->GetPlayerPassiveCrystals();
    int r = Draw(1, 3);
    // The gift is 1 to 3 percent of the crystals, and the minimum of 10 applies before the
    // position multiplies it. With 5000 crystals, a draw of 2 and position 3 it is 100 * 3 = 300;
    // with 200 crystals it is 10 * 3 = 30.
    return std::max(x / 100. * r, 10.) * positionId;
}

double PopupAdGiftsController::GetGiftMoneyValue(int positionId)
{
    GameDataController* keeper = GameDataController::engine;
    int r = Draw(5, 13);
    // Between 5 and 13 percent of the money, with the minimum also applied before the position:
    // 1000000 at 10 percent is 100000, raised to 190000, so position 2 offers 380000.
    return std::max((keeper ? keeper->GetPlayerMoney() : 0.) / 100. * r, 190000.) * positionId;
}

double PopupAdGiftsController::GetGiftBitcoinValue()
{
    int r = Draw(1, 3);
    // One to three percent of the amount held under index 1, but at least 1, so that a player with
    // none still gets a gift.
    return std::max(CryptaData::GetCryptaAmount(1) / 100. * r, 1.);
}

AdGift PopupAdGiftsController::CreateNewGift(int positionId, int price)
{
    AdGift gift;
    gift.price = price;
    gift.cryptaIndex = 2;
    // Chooses the kind of gift. A draw of 1 passes both branches and reaches the coin gift at the
    // end; 2 and 3 mean energy and money at positions 1 to 3, but bitcoin and watch points at
    // position 4.
    int k = 1;
    if(positionId <= 3)
    {
        k = Draw(1, 3);
        if(k == 3)
        {
            gift.type = "money";
            gift.name = "MONEY";
            gift.logo = "Images/ad_reward_money";
            gift.value = GetGiftMoneyValue(positionId);
            return gift;
        }
        if(k == 2)
        {
            bool yellow = Draw(1, 2) == 1;
            gift.type = yellow ? "yellow_energy" : "blue_energy";
            gift.name = yellow ? "YELLOW_ENERGY" : "BLUE_ENERGY";
            gift.logo = yellow ? "Images/ad_reward_yellow_energy" : "Images/ad_reward_blue_energy";
            gift.value = GetGiftEnergyValue(gift.type, positionId);
            return gift;
        }
    }
    else
    {
        GameDataController* keeper = GameDataController::engine;
        // The watch-point gift only for a player who cannot afford this position yet.
        k = Draw(1, keeper && keeper->GetAdWatchPoints() <= price ? 3 : 2);
        if(k == 3)
        {
            gift.type = "ad_watch";
            gift.name = "AD_WATCH";
            gift.logo = "Images/crystals_chest";
            gift.value = Draw(15, 24);
            return gift;
        }
        if(k == 2)
        {
            gift.type = "bitcoin";
            gift.name = "Bitcoin";
            gift.logo = "Images/Crypta/coin_btc";
            gift.value = GetGiftBitcoinValue();
            return gift;
        }
    }
    // The coin lookup can fail, and a money gift then takes its place so that the offer keeps its
    // full number of gifts.
    const Crypta* crypta = CryptaData::FindCoinData(GetCryptaId(positionId));
    if(!crypta)
    {
        Log::Error("PopupAdGiftsController: no crypta for a coin gift; a money gift is offered instead");
        gift.type = "money";
        gift.name = "MONEY";
        gift.logo = "Images/ad_reward_money";
        gift.value = GetGiftMoneyValue(positionId);
        return gift;
    }
    gift.type = "coin";
    gift.name = crypta->GetName();
    gift.logo = crypta->GetPicturePath();
    gift.value = GetGiftCoinValue(*crypta, positionId);
    gift.cryptaIndex = crypta->GetIndex();
    return gift;
}

void PopupAdGiftsController::ChangeGift(int positionId)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    // The saved offer is read again first, so the new gift goes into the stored list and the other
    // positions keep theirs.
    LoadSaved();
    // A position outside the list changes no gift, but the list is still saved and redrawn.
    if(positionId >= 1 && positionId <= static_cast<int>(adGiftlist.list.size()))
        adGiftlist.list[positionId - 1] = CreateNewGift(positionId, GetGiftPriceByPosition(positionId));
    {
        auto group = keeper->Transaction();
        keeper->SaveAdGiftList(adGiftlist);
        group.Commit();
    }
    DrawGiftsData();
}

void PopupAdGiftsController::ClaimGift(const AdGift& adGift, int positionId)
{
    AdvController* adv = advController.Get();
    GameDataController* keeper = GameDataController::engine;
    // The claim needs both: the AdvController decides on it, and the keeper stores the
    // replacement. If either is missing, nothing is claimed.
    if(!adv || !keeper)
        return;
    // A refused claim (not enough points) keeps the gift on offer.
    if(adv->ClaimGift(adGift))
        ChangeGift(positionId);
}

} // namespace crypta

#include "staff/ItemPurchase.h"

#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/Log.h"
#include "state/GameDataController.h"

#include <string>
#include <vector>


namespace crypta {

namespace {
// Items up to this one show no interstitial when bought: the first purchases come often and cheaply.
constexpr int lastItemWithoutInterstitial = 3;
}

void ItemPurchase::BuyItem(int workerId, int itemId)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("ItemPurchase: no game state keeper; the item purchase is refused");
        return;
    }
    const int hired = WorkerData::GetWorkersAmount();
    if(workerId < 0 || workerId > hired)
    {
        Log::Error("ItemPurchase: no worker " + std::to_string(workerId) + " to buy an item for");
        return;
    }
    const Item* item = ItemData::GetItem(itemId);
    if(!item)
        return;

    // The price, the item and whatever the options buy with it are one group of writes.
    auto group = keeper->Transaction();
    keeper->UpdatePlayerMoneyBy(-item->GetPrice());
    keeper->UpdatePurchasedItemList(workerId, itemId, true);
    keeper->UpdateItemSelectedByWorker(workerId, itemId);
    MiningData::UpdateMiningFormula(workerId);
    if(keeper->GetIsWorkerMaxUpgradeEnabled() == 1 && workerId != 0)
        UpgradeOtherWorkers(itemId);
    // Buying the previous items is a home option only; for workers it has no effect.
    if(keeper->IsBuyPreviousItemsEnabled() && workerId == 0)
        BuyPreviousItems();
    group.Commit();

    if(workerId != 0)
        onWorkerItemBought.Invoke(workerId, itemId);
    else
        onHomeItemPurchased.Invoke(itemId);

    CryptaData::RecalculateMiningAmounts();
    MiningData::UpdateMiningCoinsList();
    if(itemId > lastItemWithoutInterstitial)
        onInterstitialItemPurchased.Invoke(itemId);
}

void ItemPurchase::UpgradeOtherWorkers(int itemId)
{
    GameDataController* keeper = GameDataController::engine;
    const Item* item = ItemData::GetItem(itemId);
    if(!keeper || !item)
        return;
    const double price = item->GetPrice();
    const std::vector<int> selected = keeper->GetItemSelectedByWorkersList();
    int last = int(selected.size()) - 1;
    const int hired = WorkerData::GetWorkersAmount();
    if(last > hired)
    {
        // Selections of workers that are not hired (a hand-edited or stale list) must not cost money.
        Log::Warning("ItemPurchase: the selection list names " + std::to_string(last) + " workers but "
                     + std::to_string(hired) + " are hired; only hired workers get the item");
        last = hired;
    }
    for(int v = 1; v <= last; ++v)
    {
        if(price <= keeper->GetPlayerMoney() && selected[v] < itemId)
        {
            keeper->UpdatePlayerMoneyBy(-price);
            keeper->UpdatePurchasedItemList(v, itemId, true);
            keeper->UpdateItemSelectedByWorker(v, itemId);
            MiningData::UpdateMiningFormula(v);
        }
    }
}

void ItemPurchase::BuyPreviousItems()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    const std::vector<int> selected = keeper->GetItemSelectedByWorkersList();
    // A list without the home's element (an older or hand-edited store) counts as the starting item selected.
    const int homeSelection = selected.empty() ? 1 : selected[0];
    for(const auto& [j, item] : ItemData::GetItemList())
    {
        if(j >= homeSelection)
            break;
        if(keeper->IsItemPurchased(0, j))
            continue;
        const double price = item.GetPrice();
        if(price <= keeper->GetPlayerMoney())
        {
            keeper->UpdatePlayerMoneyBy(-price);
            keeper->UpdatePurchasedItemList(0, j, true);
            keeper->UpdateItemSelectedByWorker(0, j);
        }
    }
    MiningData::UpdateMiningFormula(0);
}

} // namespace crypta

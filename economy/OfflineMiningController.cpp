#include "economy/OfflineMiningController.h"

#include "economy/CryptaData.h"
#include "economy/MinedCoinsController.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "catalogues/ItemData.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
#include "state/Rounding.h"
#include "catalogues/GameUpgradeData.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace crypta {

// The item a worker missing from the saved selection list counts as having: the one every worker starts with.
static constexpr int startingItem = 1;

void OfflineMiningController::Start()
{
    if(!calculated && !GameDataController::IsOfflineMiningCollected())
        CalculateOfflineMining();
}

void OfflineMiningController::OnApplicationFocus(bool hasFocus)
{
    if(hasFocus)
        CalculateOfflineMining();
}

float OfflineMiningController::OfflineMiningSteps(double secondsAway, double intervalMilliseconds)
{
    return RoundHalfToEven(NarrowToFloat(secondsAway * 1000. / intervalMilliseconds));
}

OfflineHaul OfflineMiningController::ComputeOfflineHaul(float steps, int workersAmount,
                                                        const std::vector<int>& selectedItems)
{
    OfflineHaul haul;
    // Where each crypta's entry sits in the haul, so entries keep the order in which cryptas were first met.
    std::array<int, CryptaData::cryptaCount + 1> entryOf;
    entryOf.fill(-1);
    double c = WidenFloat(steps);
    bool refused = false;
    for(int w = 1; w <= workersAmount; ++w)
    {
        size_t at = static_cast<size_t>(w);
        int itemIndex = at < selectedItems.size() ? selectedItems[at] : startingItem;
        const Item* item = ItemData::GetItem(itemIndex);
        if(!item)
            item = ItemData::GetItem(startingItem);   // the catalogue logged the bad number
        if(!item)
            continue;
        for(const auto& [coin, weight] : item->GetMiningCoins())
        {
            const Crypta* crypta = CryptaData::FindCoinData(coin);
            if(!crypta)
                continue;
            double amount = c / 100. * WidenFloat(weight) * crypta->GetWorkerMining();
            int& entry = entryOf[static_cast<size_t>(coin)];
            double total = (entry < 0 ? 0. : haul[static_cast<size_t>(entry)].second) + amount;
            if(!std::isfinite(total))
            {
                refused = true;
                continue;
            }
            if(entry < 0)
            {
                entry = static_cast<int>(haul.size());
                haul.emplace_back(coin, total);
            }
            else
            {
                haul[static_cast<size_t>(entry)].second = total;
            }
        }
    }
    if(refused)
        Log::Error("OfflineMiningController: part of the offline haul would not be a finite number; it is left out");
    return haul;
}

void OfflineMiningController::CalculateOfflineMining()
{
    calculated = true;
    offlineMinedCryptaList.clear();
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    int n = keeper->GetWorkersAmount();
    if(n < 1)
    {
        if(!GameDataController::IsOfflineMiningCollected())
            SettleTimeAway();
        return;
    }

    DateTime now = GetEngine().GetClock().UtcNow();
    DateTime last = keeper->GetLastPlayedTime();
    double t = std::chrono::duration<double>(now - last).count();
    if(t < 0.)
    {
        // The clock was set back (or the stored time is wrong): no time away can be negative. Nothing is offered
        // and nothing moves, so the haul counts from the stored time once the clock has passed it again.
        Log::Warning("OfflineMiningController: the last played time lies in the future; no offline mining is "
                     "offered");
        return;
    }
    if(t < minimumSecondsAway)
        return;

    double interval = GameUpgradeData::GetCurrentUpgradeData(4).amount;
    if(!std::isfinite(interval) || interval <= 0.)
    {
        Log::Error("OfflineMiningController: the worker mining interval is not usable; no offline mining is "
                   "offered");
        return;
    }
    float c = OfflineMiningSteps(t, interval);
    offlineMinedCryptaList = ComputeOfflineHaul(c, n, keeper->GetItemSelectedByWorkersList());
    if(offlineMinedCryptaList.empty())
    {
        if(!GameDataController::IsOfflineMiningCollected())
            SettleTimeAway();
        return;
    }

    if(GameObject* list = minedList.Get())
    {
        for(GameObject* row : list->GetChildren())
            GetEngine().Destroy(row);
        for(const auto& [coinId, coinAmount] : offlineMinedCryptaList)
        {
            GameObject* row = GetEngine().Instantiate(minedCoinPrefab, list);
            if(!row)
                break;   // logged by the engine: the template is missing
            MinedCoinsController* mined = row->GetComponent<MinedCoinsController>();
            if(!mined)
                mined = row->AddComponent<MinedCoinsController>();
            mined->coinId = coinId;
            mined->coinAmount = coinAmount;
        }
    }
    // Offered on a focus regain the haul may not be pending yet: without this a save before the player collects
    // would move the last played time under it, and closing the panel or leaving the scene would lose it.
    GameDataController::SetIsOfflineMiningCollected(false);
    ShowPanel();
}

void OfflineMiningController::ShowPanel()
{
    if(GameObject* shown = panel.Get())
        shown->SetActive(true);
}

void OfflineMiningController::ClosePanel()
{
    if(GameObject* shown = panel.Get())
        shown->SetActive(false);
    if(playClickSuccess)
        playClickSuccess();
}

void OfflineMiningController::NoBonus()
{
    CollectOfflineCoinsWithoutDouble();
    ClosePanel();
}

void OfflineMiningController::DoubleMining()
{
    ClosePanel();
    GameServices::Rewards().PlayDoubleMiningAdv(offlineMinedCryptaList);
}

void OfflineMiningController::CollectOfflineCoinsWithoutDouble()
{
    MiningEngineController* miner = MiningEngineController::miner;
    for(const auto& [coinId, coinAmount] : offlineMinedCryptaList)
    {
        CryptaData::UpdateCryptaAmount(coinId, coinAmount);
        // The home's crypta list shows held amounts and is only refreshed row by row, as mining does.
        if(miner)
            miner->UpdateCryptaOnScreen(coinId);
    }
    // Collected once: a second press of a button still on screen adds nothing more.
    offlineMinedCryptaList.clear();
    GameDataController::SetIsOfflineMiningCollected(true);
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    // The held amounts live in memory until the next local save, but the last played time is written at once: a
    // crash in between would lose the haul, and amounts saved without the time would pay it again at the next
    // start. Both go in one group, made durable at once.
    SettingsStore& store = GetEngine().Settings();
    {
        SettingsTransaction group(store);
        CryptaData::SaveCryptaMiningData();
        keeper->SetLastPlayedTime();
    }
    store.Save();
}

void OfflineMiningController::SettleTimeAway()
{
    GameDataController::SetIsOfflineMiningCollected(true);
    if(GameDataController* keeper = GameDataController::engine)
        keeper->SetLastPlayedTime();
}

} // namespace crypta

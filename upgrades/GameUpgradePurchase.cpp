/*
 * Sells the next level of a game upgrade for active crystals. The checks are nested: BuyUpgrade
 * asks IsAffordable, which asks IsRaiseOffered, which asks IsUpgrade, so an unknown number is
 * refused before the catalogue is read. A purchase first saves the level and the payment, then
 * refreshes the catalogue, and only then recomputes what depends on the new amount.
 */
#include "upgrades/GameUpgradePurchase.h"

#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/Log.h"
#include "engine/SessionState.h"
#include "state/GameDataController.h"

#include <string>

namespace crypta {

namespace {
// What each upgrade's amount changes at once when it is bought; upgrades 1 to 3 only act at the next reset.
constexpr int kWorkerSpeed = 4;
constexpr int kItemPrice = 5;
constexpr int kExtraClickMining = 6;
constexpr int kBonusChance = 7;
constexpr int kBonusAmount = 8;
constexpr int kBitcoinGrowth = 9;

// Numbers start at 1, so 0 is refused and logged like one past the last.
bool IsUpgrade(int gameUpgradeId)
{
    if(gameUpgradeId >= 1 && gameUpgradeId <= GameUpgradeData::kUpgradeCount)
        return true;
    Log::Error("GameUpgradePurchase: there is no game upgrade " + std::to_string(gameUpgradeId) + ".");
    return false;
}
}

Event<>& GameUpgradePurchase::onActiveCrystalsChanged()
{
    return CurrentSession().Get<State>().activeCrystalsChanged;
}

bool GameUpgradePurchase::IsRaiseOffered(int gameUpgradeId)
{
    if(!IsUpgrade(gameUpgradeId))
        return false;
    const GameUpgrade& upgrade = GameUpgradeData::GetGameUpgrade(gameUpgradeId);
    // Strictly below: with a maximum of 45, level 44 can still be raised and 45 cannot.
    return upgrade.GetLevel() < upgrade.GetMaxUpgradeLevel();
}

bool GameUpgradePurchase::IsAffordable(int gameUpgradeId)
{
    if(!IsRaiseOffered(gameUpgradeId))
        return false;
    const GameUpgrade& upgrade = GameUpgradeData::GetGameUpgrade(gameUpgradeId);
    // The price is looked up by the level being left: going from 3 to 4 costs GetUpgradePrice(3).
    return upgrade.GetUpgradePrice(upgrade.GetLevel()) <= GameDataController::engine->GetPlayerActiveCrystals();
}

bool GameUpgradePurchase::BuyUpgrade(int gameUpgradeId)
{
    // The screen offers the purchase only when affordable; checking again keeps a repeated press from buying
    // with crystals the player no longer has.
    if(!IsAffordable(gameUpgradeId))
    {
        Log::Error("GameUpgradePurchase: game upgrade " + std::to_string(gameUpgradeId) +
                   " is at its last level or not covered by the active crystals; nothing bought.");
        return false;
    }
    GameDataController& keeper = *GameDataController::engine;
    GameUpgrade& upgrade = GameUpgradeData::GetGameUpgrade(gameUpgradeId);
    // Level and price are read before anything is saved, so the charge is that of the old level.
    const int level = upgrade.GetLevel();
    const double price = upgrade.GetUpgradePrice(level);

    // Grouped so that a level is not saved without its payment, nor the reverse.
    auto group = keeper.Transaction();
    keeper.SetGameUpgradeLevel(gameUpgradeId, level + 1);
    keeper.UpdatePlayerActiveCrystalsBy(-price);
    group.Commit();
    // Must precede the recalculations, which need the new level's amount.
    GameUpgradeData::UpdateGameUpgradeListLevel();

    switch(gameUpgradeId)
    {
    case kWorkerSpeed:
        MiningData::RecalculateWorkerMiningTime(upgrade);
        break;
    case kExtraClickMining:
    case kBonusAmount:
    case kBitcoinGrowth:
        CryptaData::RecalculateMiningAmounts();
        break;
    case kBonusChance:
        CryptaData::RecalculateBonusMiningChance();
        break;
    default:
        break;
    }
    onActiveCrystalsChanged().Invoke();
    // Upgrade 5 passes through the default case above; its listeners run before item prices
    // change.
    if(gameUpgradeId == kItemPrice)
        ItemData::UpdateItemsListDataPrice();
    return true;
}

} // namespace crypta

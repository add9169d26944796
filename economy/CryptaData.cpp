/*
 * Keeps the crypta records in the current session and computes their prices and mining amounts
 * from saved state, game upgrades, coolers and batteries. Build fills the records from the fixed
 * table and the saved lists, and the lookups run it on first use. The Recalculate methods write
 * derived values into those records, and ChangeSellRate draws sell prices around the centres that
 * RecalculateCryptaSellRates left. Build puts prices and mining amounts back to their starting
 * values, so the Recalculate methods have to run again after it.
 */
#include "economy/CryptaData.h"

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/InsertBonusData.h"
#include "catalogues/ItemData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"
#include "state/Rounding.h"

#include <cassert>
#include <cmath>
#include <string>

namespace crypta {

// One row of the crypta table: code, name key, default price and bonus mining start price. The start price is
// 500 times the default price for Bitcoin, 50 times for cryptas 2 to 9 and 10 times from crypta 10 on.
struct CryptaTableRow {
    int index;
    const char* code;
    const char* nameKey;
    double defaultPrice;
    double startPrice;
};

// Build uses each row's index as map key and as position in byIndex, so the indexes must run from
// 1 to cryptaCount without gaps or repeats. A missing row would still compile, as a zeroed entry
// with null texts.
static constexpr CryptaTableRow cryptaTable[CryptaData::cryptaCount] = {
    {1, "btc", "Bitcoin", 10, 5000},
    {2, "evx", "Everex", 100, 5000},
    {3, "shift", "Shift", 200, 10000},
    {4, "iot", "IOTA", 2000, 100000},
    {5, "vtc", "Vertcoin", 20000, 1e6},
    {6, "mgo", "MobileGo", 100000, 5e6},
    {7, "icx", "ICON", 500000, 2.5e7},
    {8, "mtl", "Metal", 2e6, 1e8},
    {9, "pay", "TenX", 1.5e7, 7.5e8},
    {10, "eng", "Enigma", 6e7, 6e8},
    {11, "arn", "Aeron", 2.7e8, 2.7e9},
    {12, "xrp", "Ripple", 1.2e9, 1.2e10},
    {13, "nxs", "Nexus", 1e10, 1e11},
    {14, "nmc", "Namecoin", 6e10, 6e11},
    {15, "ark", "Ark", 2.8e11, 2.8e12},
    {16, "ant", "Aragon", 1.8e12, 1.8e13},
    {17, "via", "Viacoin", 1.2e13, 1.2e14},
    {18, "steem", "STEEM", 9.5e13, 9.5e14},
    {19, "emc", "EmerCoin", 8.5e14, 8.5e15},
    {20, "kmd", "Komodo", 6e15, 6e16},
    {21, "edo", "Eidoo", 4e16, 4e17},
    {22, "ppc", "Peercoin", 2.5e17, 2.5e18},
    {23, "rads", "Radium", 1e18, 1e19},
    {24, "bnt", "Bancor", 6e18, 6e19},
    {25, "xtz", "Tezos", 2e19, 2e20},
    {26, "hsr", "HSHARE", 8e19, 8e20},
    {27, "clam", "Clams", 1.5e20, 1.5e21},
    {28, "waves", "Waves", 5.5e20, 5.5e21},
    {29, "nebl", "Neblio", 2.5e21, 2.5e22},
    {30, "part", "Particl", 5e21, 5e22},
    {31, "zcl", "Zclassic", 1e22, 1e23},
    {32, "wtc", "Walton", 2.5e22, 2.5e23},
    {33, "lsk", "Lisk", 1.05e23, 1.05e24},
    {34, "sky", "Skycoin", 5e23, 5e24},
    {35, "lun", "Lunyr", 2.5e24, 2.5e25},
    {36, "ppt", "Populous", 1.35e25, 1.35e26},
    {37, "omg", "OmiseGO", 8e25, 8e26},
    {38, "qtum", "Qtum", 2e26, 2e27},
    {39, "block", "BlockNet", 5e26, 5e27},
    {40, "mco", "Monaco", 1.5e27, 1.5e28},
    {41, "eos", "EOS", 7.5e27, 7.5e28},
    {42, "fct", "Factom", 2.5e28, 2.5e29},
    {43, "xzc", "ZeroCoin", 1.5e29, 1.5e30},
    {44, "mln", "Melon", 5e29, 5e30},
    {45, "rep", "Augur", 1.5e30, 1.5e31},
    {46, "zen", "Zencash", 6e30, 6e31},
    {47, "neo", "Neo", 2e31, 2e32},
    {48, "gno", "Gnosis", 7e31, 7e32},
    // DigixDAO is priced far above its neighbours, as the game has always priced it.
    {49, "dgd", "DigixDAO", 1.25e35, 1.25e36},
    {50, "dcr", "Decred", 1e33, 1e34},
    {51, "ltc", "Litecoin", 4.5e33, 4.5e34},
    {52, "xmr", "Monero", 2e34, 2e35},
    {53, "zec", "Zcash", 8e34, 8e35},
    {54, "dash", "Dash", 2.5e35, 2.5e36},
};

const std::vector<double> CryptaData::defaultMinedCryptaAmountList(CryptaData::cryptaCount, 0.);
const std::vector<double> CryptaData::defaultBonusMiningLevelList(CryptaData::cryptaCount, 0.);
// Element i stands for crypta i + 1, so the two elements set here are Bitcoin and Everex.
const std::vector<bool> CryptaData::defaultMiningCryptaList = [] {
    std::vector<bool> list(CryptaData::cryptaCount, false);
    list[0] = true;
    list[1] = true;
    return list;
}();

static CryptaData::State& Self()
{
    return CurrentSession().Get<CryptaData::State>();
}

// Element index - 1 of a saved list of doubles; a missing element (a shorter, older or hand-edited list) reads
// as 0, and so does a value that cannot be an amount or a level (negative or not finite), with a logged message.
static double SavedElement(const std::vector<double>& list, int index, const char* what)
{
    // The list counts from 0 and cryptas from 1. An index of 0 would wrap to a huge position and
    // so read as 0 too.
    size_t at = static_cast<size_t>(index - 1);
    if(at >= list.size())
        return 0.;
    double value = list[at];
    if(!std::isfinite(value) || value < 0.)
    {
        Log::Error(std::string("CryptaData: the saved ") + what + " of crypta " + std::to_string(index) +
                   " is not a usable number; it counts as 0");
        return 0.;
    }
    return value;
}

// The current amount of a cooler; 0 (logged by the catalogue) when it has no such cooler.
static double CoolerAmount(int coolerId)
{
    return CoolerData::GetCurrentUpgradeData(coolerId);
}

static double GameUpgradeAmount(int gameUpgradeId)
{
    return GameUpgradeData::GetCurrentUpgradeData(gameUpgradeId).amount;
}

bool CryptaData::IsBuilt()
{
    return Self().built;
}

void CryptaData::EnsureBuilt()
{
    if(!Self().built)
        Build();
}

void CryptaData::Build()
{
    // A build starts from the values of a new game.
    State& state = Self();
    // This destroys the old records, so pointers and references taken before a rebuild are no
    // longer valid. It also zeroes the bonus chance, which stays 0 until
    // RecalculateBonusMiningChance runs.
    state = State{};

    std::vector<double> savedAmounts;
    std::vector<double> savedLevels;
    if(GameDataController* keeper = GameDataController::engine)
    {
        savedAmounts = keeper->GetMinedCryptaAmountList();
        savedLevels = keeper->GetBonusMiningLevelList();
    }
    else
    {
        Log::Warning("CryptaData: built without a game state keeper; every crypta starts empty at level 0");
    }

    for(const CryptaTableRow& row : cryptaTable)
    {
        std::string nameKey = row.nameKey;
        std::string name = LocalizationManager::GetTranslationOrKey(nameKey);
        // Centre, old and new price all start at the table price; coolers, crystals and boost come
        // in with RecalculateCryptaSellRates.
        CryptaPrice price(row.defaultPrice);
        // The constructor derives prices and multiplicator from the saved level. Everex at level 2
        // has a next single price of 5000 × 1.5^2 = 11250 and a multiplicator of 2 × 3 × 0.5 + 1 =
        // 4.
        BonusMining bonus(SavedElement(savedLevels, row.index, "bonus mining level"), row.startPrice);
        double amount = SavedElement(savedAmounts, row.index, "amount");
        auto [it, inserted] = state.cryptaList.try_emplace(
            row.index, Crypta(row.code, std::move(nameKey), std::move(name), amount, row.index, price, bonus));
        assert(inserted);
        // A std::map does not move its elements when others are inserted, so this pointer holds
        // until the list is replaced by the next Build.
        state.byIndex[static_cast<size_t>(row.index)] = &it->second;
    }
    state.built = true;
}

std::map<int, Crypta>& CryptaData::GetCryptaList()
{
    EnsureBuilt();
    return Self().cryptaList;
}

Crypta* CryptaData::FindCoinData(int cryptaId)
{
    State& state = Self();
    if(!state.built)
        Build();
    // The check keeps the array access in bounds and turns away index 0, whose element is never
    // filled.
    if(cryptaId < 1 || cryptaId > cryptaCount)
        return nullptr;
    return state.byIndex[static_cast<size_t>(cryptaId)];
}

Crypta& CryptaData::GetCoinData(int cryptaId)
{
    Crypta* crypta = FindCoinData(cryptaId);
    assert(crypta && "CryptaData::GetCoinData: no crypta with that index");
    return *crypta;
}

double CryptaData::GetCryptaAmount(int cryptaId)
{
    if(const Crypta* crypta = FindCoinData(cryptaId))
        return crypta->GetAmount();
    Log::Error("CryptaData: no crypta " + std::to_string(cryptaId) + " to read the held amount of; it reads as 0");
    return 0.;
}

double CryptaData::GetBitcoinAmount()
{
    return GetCryptaAmount(bitcoinIndex);
}

void CryptaData::UpdateCryptaAmount(int cryptaId, double cryptaAmount)
{
    // The change goes through Crypta::UpdateAmount, so a sum that is not finite is refused there.
    if(Crypta* crypta = FindCoinData(cryptaId))
        crypta->UpdateAmount(cryptaAmount);
    else
        Log::Error("CryptaData: no crypta " + std::to_string(cryptaId) + " to add an amount to; nothing changes");
}

void CryptaData::UpdateBitcoinAmount(double cryptaAmount)
{
    UpdateCryptaAmount(bitcoinIndex, cryptaAmount);
}

void CryptaData::SaveCryptaMiningData()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("CryptaData: cannot save the crypta amounts without a game state keeper");
        return;
    }
    // The layout, crypta index - 1, has to match what SavedElement reads when Build loads the list
    // again.
    std::vector<double> amounts(cryptaCount, 0.);
    for(const auto& [index, crypta] : GetCryptaList())
        amounts[static_cast<size_t>(crypta.GetIndex() - 1)] = crypta.GetAmount();
    keeper->SaveMinedCryptaAmountList(amounts);
}

void CryptaData::ResetMinedCrypta()
{
    for(auto& [index, crypta] : GetCryptaList())
        if(index != bitcoinIndex)
            crypta.SetAmount(0.);
}

void CryptaData::ChangeSellRate()
{
    EnsureBuilt();
    Random& random = Engine::Current().GetRandom();
    for(const auto& [index, inPlay] : MiningData::GetMiningCoinsList())
    {
        if(index == bitcoinIndex)
            continue;
        Crypta* crypta = FindCoinData(index);
        if(!crypta)
            continue;
        CryptaPrice& price = crypta->GetCryptaPrice();
        // The current price must be kept before the next line but one replaces it.
        price.SetOldPrice(price.GetNewPrice());
        float rate = random.Range(0.7f, 1.3f);
        // The rate applies to the centre, not to the last price, so steps do not build on each
        // other. With a centre of 200 the price stays between about 140 and 260.
        price.SetNewPrice(price.GetUpgradedPrice() * WidenFloat(rate));
    }
}

void CryptaData::RecalculateCryptaSellRates(double boostMultiplicator)
{
    double c2 = CoolerAmount(2);
    double c3 = CoolerAmount(3);
    double a = 0.;
    if(GameDataController* keeper = GameDataController::engine)
        a = keeper->GetPlayerActiveCrystals();
    else
        Log::Warning("CryptaData: price centres computed without a game state keeper (no active crystals)");
    for(auto& [index, crypta] : GetCryptaList())
    {
        CryptaPrice& price = crypta.GetCryptaPrice();
        double d = price.GetDefaultPrice();
        // Cooler 2 adds its percentage of the default price, and each active crystal adds cooler
        // 3's percentage. With d = 200, a = 50, c3 = 2, c2 = 10 and a boost of 2: (200 + 220) × 2
        // = 840.
        double centre = ((a * c3 / 100.) * d + ((c2 / 100.) * d + d)) * boostMultiplicator;
        if(!std::isfinite(centre))
        {
            Log::Error("CryptaData: the price centre of " + crypta.GetCode() +
                       " would not be a finite number; it keeps its centre");
            continue;
        }
        price.SetUpgradedPrice(centre);
    }
}

void CryptaData::RecalculateMiningAmounts()
{
    constexpr double k = miningStep;
    double u6 = GameUpgradeAmount(6);
    double u8 = GameUpgradeAmount(8);
    double u9 = GameUpgradeAmount(9);
    double c1 = CoolerAmount(1);
    double c4 = CoolerAmount(4);
    std::map<int, float> m = GetCrystalMiningMultiplicatorData();

    // Each unit of upgrade or cooler adds 0.013, one percent of the base 1.3. With u9 = 100 and c4
    // = 0, b is about 2.6.
    double b = (u9 * k + 1.3) + c4 * k;
    double p = (u6 * k + 1.3) + c1 * k;
    double e = u8 * k;

    for(auto& [index, crypta] : GetCryptaList())
    {
        if(index == bitcoinIndex)
        {
            // Bitcoin gets the same value for all four amounts; neither the bonus mining
            // multiplicator nor the battery touches it.
            crypta.UpdatePlayerMining(b);
            crypta.UpdatePlayerMiningBns(b);
            crypta.UpdateWorkerMining(b);
            crypta.UpdateWorkerMiningBns(b);
            continue;
        }
        double g = crypta.GetBonusMining().GetMultiplicator();
        auto found = m.find(index);
        // A crypta without a battery entry keeps a factor of 1. The {0: 0} entry for "no battery"
        // matches no crypta, since indexes start at 1, so it zeroes nothing.
        double f = found != m.end() ? WidenFloat(found->second) : 1.;
        crypta.UpdatePlayerMining(p * g * f);
        // The bonus share leaves out the battery factor f. With p = 2.6, g = 2, f = 3 and e = 1.3
        // it is 1.3 × 0.052 = 0.0676 on top of 15.6.
        crypta.UpdatePlayerMiningBns(e * (p * g / 100.) + p * g * f);
        // Workers start from the plain 1.3 instead of p, so upgrade 6 and cooler 1 raise taps
        // only.
        crypta.UpdateWorkerMining(1.3 * g * f);
        crypta.UpdateWorkerMiningBns(e * (1.3 * g / 100.) + 1.3 * g * f);
    }
}

std::map<int, float> CryptaData::GetCrystalMiningMultiplicatorData()
{
    std::map<int, float> multipliers;
    int homeLevel = 1;
    if(GameDataController* keeper = GameDataController::engine)
    {
        std::vector<bool> owned = keeper->GetPurchasedItemList(0);
        // The last owned item wins, not the number owned: flags {true, false, true} give level 3.
        // With none owned the level stays 1.
        for(size_t i = 0; i < owned.size(); ++i)
            if(owned[i])
                homeLevel = static_cast<int>(i) + 1;
    }
    const Item* item = ItemData::GetItem(homeLevel);
    // A missing item counts as battery level 0 and so leaves through the return below, before item
    // is dereferenced.
    int batteryLevel = item ? item->GetInsertedBatteryLevel() : 0;
    if(batteryLevel == 0)
    {
        multipliers.emplace(0, 0.f);
        return multipliers;
    }
    const std::map<int, int>& bonus = InsertBonusData::GetInsertBonusAmount(batteryLevel);
    int position = 0;
    for(const auto& [coin, weight] : item->GetMiningCoins())
    {
        // The bonus table is keyed by the coin's place in the item's list, counted from 1, not by
        // crypta index. The count goes up even for a coin without a bonus, so later coins keep
        // their places.
        ++position;
        auto found = bonus.find(position);
        if(found != bonus.end())
            multipliers.emplace(coin, static_cast<float>(found->second));
    }
    return multipliers;
}

void CryptaData::RecalculateBonusMiningChance()
{
    Self().getBonusMiningChance = GameUpgradeAmount(7);
}

void CryptaData::RecalculateBonusMiningAmounts()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("CryptaData: cannot read the bonus mining levels without a game state keeper");
        return;
    }
    std::vector<double> saved = keeper->GetBonusMiningLevelList();
    EnsureBuilt();
    int length = static_cast<int>(saved.size());
    // Records past the end of a shorter list keep their level, and extra saved elements are
    // ignored.
    for(int k = 1; k <= length && k <= cryptaCount; ++k)
    {
        double level = SavedElement(saved, k, "bonus mining level");
        Crypta& crypta = GetCoinData(k);
        // ApplyLevel renews the bonus prices and multiplicator, but the mining amounts change only
        // when RecalculateMiningAmounts next reads that multiplicator.
        if(level != crypta.GetBonusMining().GetLevel())
            crypta.GetBonusMining().ApplyLevel(level);
    }
}

void CryptaData::TranslateCrypta()
{
    // The lookup starts from the unchanged name key, not from the shown name, so it works after
    // any number of language switches.
    for(auto& [index, crypta] : GetCryptaList())
        crypta.UpdateName(LocalizationManager::GetTranslationOrKey(crypta.GetNameKey()));
}

} // namespace crypta
